// The asset lists of every module: the packed one and, when a newer one was downloaded on an
// earlier run and its stored versions allow it, the downloaded one. Decides per module which list
// is in effect and writes the lists into the run's table (RemoteAssetsLists), which its look-ups
// read. Its initialisation is the launch step that must end before any remote-class bundle loads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListUpdater.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/framework/core/Singleton.h"

namespace game {

class RemoteAssetsListConfigMgr : public Singleton<RemoteAssetsListConfigMgr> {
public:
    using ConfigPtr = RemoteAssetsLists::ConfigPtr;
    using BundlePtr = RemoteAssetsLists::BundlePtr;

    // The launch step: reads every module's lists, builds the tables, then invokes OnInitComplete.
    engine::Routine Init();
    bool Inited() const { return lists().inited; }
    // Invoked once when initialisation has finished.
    engine::Event<> OnInitComplete;
    const std::string& HttpUrl() const { return lists().httpUrl; }

    BundlePtr TryGetRemoteBundle(const std::string& key) const;
    BundlePtr TryGetLocalBundle(const std::string& key) const;
    int32_t GetDownloadSize(const std::string& key) const;

    // Puts a newly accepted list into effect for the module.
    void UpdateConfig(const std::string& module, RemoteAssetsListConfig config);
    void GetPersistentRemoteAssetsListVersion(const std::string& module, int32_t& ver, int32_t& sver) const;
    bool GetIsPersistentOnColdBoot(const std::string& module) const;
    static std::string GetRemoteListPersistenceKey(const std::string& module);

    // A free load of one asset from a bundle file, keyed by the asset's name.
    template <class T>
    void LoadAssetAsync(const std::string& path, const std::string& name, ABLoader::Callback<T> callback) {
        RemoteAssetBundleMgr::LoadAssetAsyncFree<T>(GetKey(path, name), path, name, std::move(callback));
    }
    static std::string GetKey(const std::string& path, const std::string& name);

    // The lists in effect and the packed lists, by module, in the settings' order.
    ConfigPtr RemoteConfig(const std::string& module) const;
    ConfigPtr LocalConfig(const std::string& module) const;

    const std::string remoteConfigName = std::string(ABPathUtil::RemoteAssetListConfigName) + ".json";
    // The update check of the lists, hooked to the application's start and idle events.
    RemoteAssetsListUpdater& updater() { return updater_; }

private:
    friend class Singleton<RemoteAssetsListConfigMgr>;
    // A new manager starts the run's lists afresh, as the lists are its own.
    RemoteAssetsListConfigMgr();

    static RemoteAssetsLists& lists() { return RemoteAssetsLists::Current(); }
    void InitRemoteAssetsListConfig();
    void TryLoadPersistence(const std::string& module, std::function<void()> done);
    void InitConfig();
    void OnInited();
    // A list parsed from its text: the entries whose keys are unsafe as paths are dropped with
    // an error line. Nothing (with its error lines) when the text is not a list.
    static std::optional<RemoteAssetsListConfig> ParseList(const std::string& text);
    static void DropUnsafeEntries(RemoteAssetsListConfig& config);

    RemoteAssetsListUpdater updater_;
    int32_t pending_ = 0;
};

} // namespace game
