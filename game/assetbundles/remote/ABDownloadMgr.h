// The download facade: turns bundle keys of the lists in effect (or an asset list's address) into
// download tasks, one task per request and group, entered under every key it handles; answers
// whether a bundle is downloading and whether it exists in the version the lists ask for.
// Download addresses must be https, http when the download settings allow plain http, or file://
// inside the configured content folder (RemoteContentRoot).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/assetbundles/remote/ABDownloadInfo.h"
#include "game/assetbundles/remote/ABDownloadTask.h"

namespace game {

struct InfoBundle;

class ABDownloadMgr {
public:
    static constexpr const char* SETTINGS_PATH_S = "Settings/ABDownloadSettings";

    using Callback = ABDownloadTask::Callback;
    using Progress = ABDownloadTask::Progress;

    // The waiting loop of the downloads and the version cache.
    static void Init();

    static void DownloadRemoteAssetAsync(const std::string& key, const Callback& downloaded = {},
                                         const Callback& completed = {}, const Callback& failed = {},
                                         const Progress& progress = {});
    static void DownloadRemoteAssetAsync(const std::vector<std::string>& keys,
                                         const Callback& downloaded = {}, const Callback& completed = {},
                                         const Callback& failed = {}, const Progress& progress = {});
    // The single file of a module's asset list, without a checksum.
    static void DownloadRemoteAssetListAsync(const std::string& key, const std::string& address, int32_t ver,
                                             int32_t sver, const Callback& downloaded = {},
                                             const Callback& completed = {}, const Callback& failed = {});

    static bool CheckIsDownloading(const std::string& key);
    static bool ExistABIsDownloading();
    static void CancelDownloadByHandle(const std::string& key);
    static void AddLoadingCallback(const std::string& key, const Callback& downloaded,
                                   const Callback& completed, const Callback& failed,
                                   const Progress& progress);
    static void RemoveLoadingCallback(const std::string& key, const Callback& downloaded,
                                      const Callback& completed, const Callback& failed,
                                      const Progress& progress);
    // The key leaves the table, when it still names the given task (any task when none is given).
    static void ReleaseDownloader(const ABDownloadInfo& info, const ABDownloadTask* owner = nullptr);

    static int32_t GetResSize(const std::string& key);
    static int32_t GetResSize(const std::vector<std::string>& keys);
    static bool CheckABExist(const std::string& key, bool compatible);
    static bool CheckABExist(const std::vector<std::string>& keys, bool compatible);
    static bool CheckABExist(const InfoBundle& entry, bool compatible);
    static bool CheckHasEqualLowerVersion(const std::string& key, int32_t ver, int32_t sver);

    // An address the downloads may fetch: https, http when allowed, a file inside the content folder.
    static bool IsAllowedAddress(const std::string& url);
    static bool AllowPlainHttp();

    static const std::unordered_map<std::string, std::shared_ptr<ABDownloadTask>>& abDic();
    // Stops every download and forgets the table; call while the player still runs.
    static void StopAll();

    // What the class keeps between calls, in one object (engine::Seam<game::ABDownloadMgr::State>).
    struct State {
        std::unordered_map<std::string, std::shared_ptr<ABDownloadTask>> dic;
        // Whether plain http may be fetched: the settings asset's answer, read on first use.
        std::optional<bool> allowPlainHttp;
    };

private:
    static std::unordered_map<std::string, std::shared_ptr<ABDownloadTask>>& Dic();
    static std::shared_ptr<ABDownloadTask> Find(const std::string& key);
};

} // namespace game
