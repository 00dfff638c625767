// Asks the backend, with a signed request, whether newer asset lists exist for the modules of the
// settings; downloads each list of the same version and a higher sub-version into the download
// folder and stores the answer, so the next cold start takes it. The apply stage (on the
// application-idle event) can put downloaded lists into effect during the run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/assetbundles/lists/RemoteAssetsListConfig.h"
#include "game/assetbundles/remote/RemoteAssetsListResponseData.h"

namespace game {

class RemoteAssetsListUpdater {
public:
    static constexpr float REQUEST_INTERVAL_F = 28800.0f;
    static constexpr float REQUEST_FAILED_INTERVAL_F = 60.0f;
    static constexpr int32_t RETRY_COUNT_I = 3;
    static constexpr float WAIT_NETWORK_SECONDS_F = 10.0f;
    static constexpr const char* kRequestLinkEmpty = "Request link can not be empty!!!";

    RemoteAssetsListUpdater() = default;
    ~RemoteAssetsListUpdater();
    RemoteAssetsListUpdater(const RemoteAssetsListUpdater&) = delete;
    RemoteAssetsListUpdater& operator=(const RemoteAssetsListUpdater&) = delete;

    // Puts a downloaded list into effect for its module; the list manager hands it over.
    using UpdateConfig = std::function<void(const std::string& module, RemoteAssetsListConfig config)>;

    void Init(UpdateConfig InUpdateConfig);
    void StartCheckUpadate();
    void TryCheckUpdate();
    void TryUpdateConfig();

    // Raised at the end of a cycle unless a module failed; safe to join and leave from any thread.
    void AddOnRemoteAssetsListConfigUpdate(const engine::Action<>& action);
    void RemoveOnRemoteAssetsListConfigUpdate(const engine::Action<>& action);

    bool updating = false;
    bool lastSuccess = false;
    bool isDirty = false;
    float lastUpdateTime = -28801.0f;
    // Set by the list manager before the first call; without it the apply stage does nothing.
    UpdateConfig updateConfig;
    bool startCheckUpdate = false;
    static int32_t postFailCount;
    static int32_t downloadFailCount;

    // The signed request's JSON text.
    std::string BuildRequest() const;

private:
    void CheckUpdate();
    void Post(const std::string& link, const std::string& data,
              std::function<void(const std::string&)> onSuccess, std::function<void(int64_t)> onFailed);
    void WaitNetworkToPost(const std::string& link, const std::string& data,
                           std::function<void(const std::string&)> onSuccess,
                           std::function<void(int64_t)> onFailed);
    void ParseResponse(const std::string& text);
    void DownloadRemoteAssetList(const std::string& module, const std::string& address, int32_t ver,
                                 int32_t sver, std::function<void()> completed, std::function<void()> failed);
    void DownLoadABFromServer(const std::string& module, const std::string& address, int32_t ver,
                              int32_t sver, std::function<void()> completed, std::function<void()> retry);
    void WaitNetworkToDownload(std::function<void()> start);
    void SaveRemoteAssetsListVersion(const std::string& module, const RemoteAssetsListResponseData& data);
    void OnUpdateEnd(bool needUpdate, bool updateSuccess);
    engine::Routine WaitNetworkRoutine(std::function<void()> then);
    void StartWaiting(std::function<void()> then);

    std::mutex eventLock_;
    engine::Event<> onRemoteAssetsListConfigUpdate_;
    std::vector<engine::RoutineId> routines_;
    // Shared by the callbacks of a cycle; outlives the updater's callbacks that are still queued.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
