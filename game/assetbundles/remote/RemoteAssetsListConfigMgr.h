// The asset lists of every module: the packed one and, when a newer one was downloaded on an
// earlier run and its stored versions allow it, the downloaded one. Decides per module which list
// is in effect and answers bundle look-ups from the lists in effect and from the packed lists.
// Its initialisation is the launch step that must end before any remote-class bundle loads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfig.h"
#include "game/assetbundles/remote/RemoteAssetsListUpdater.h"
#include "game/framework/core/Singleton.h"

namespace game {

class RemoteAssetsListConfigMgr : public Singleton<RemoteAssetsListConfigMgr> {
public:
    using ConfigPtr = std::shared_ptr<const RemoteAssetsListConfig>;
    using BundlePtr = std::shared_ptr<const InfoBundle>;

    // The launch step: reads every module's lists, builds the tables, then invokes OnInitComplete.
    engine::Routine Init();
    bool Inited() const { return inited; }
    // Invoked once when initialisation has finished.
    engine::Event<> OnInitComplete;
    const std::string& HttpUrl() const { return httpUrl_; }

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
    RemoteAssetsListConfigMgr() = default;

    using ConfigTable = std::vector<std::pair<std::string, ConfigPtr>>;
    void InitRemoteAssetsListConfig();
    void TryLoadPersistence(const std::string& module, std::function<void()> done);
    void InitConfig();
    void OnInited();
    // Rebuilds a bundle table from the lists of a config table.
    static void FillBundles(const ConfigTable& configs, std::unordered_map<std::string, BundlePtr>& bundles);
    // A list parsed from its text: the entries whose keys are unsafe as paths are dropped with
    // an error line. Nothing (with the Part's error lines) when the text is not a list.
    static std::optional<RemoteAssetsListConfig> ParseList(const std::string& text);
    static void DropUnsafeEntries(RemoteAssetsListConfig& config);
    static void Put(ConfigTable& table, const std::string& module, ConfigPtr config);
    static ConfigPtr Find(const ConfigTable& table, const std::string& module);

    RemoteAssetsListUpdater updater_;
    ConfigTable remoteAssetsListConfigs;
    ConfigTable localRemoteAssetsListConfigs;
    std::unordered_map<std::string, BundlePtr> remoteBundles;
    std::unordered_map<std::string, BundlePtr> localBundles;
    bool inited = false;
    int32_t pending_ = 0;
    std::string httpUrl_;
};

} // namespace game
