// The asset lists of the run as plain data: per module the list in effect and the packed list,
// and their entries by bundle key. The list manager fills it; the loaders, the downloads and the
// version cache only read it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/assetbundles/lists/RemoteAssetsListConfig.h"

namespace game {

struct RemoteAssetsLists {
    using ConfigPtr = std::shared_ptr<const RemoteAssetsListConfig>;
    using BundlePtr = std::shared_ptr<const InfoBundle>;
    // Lists by module, in the order of the settings.
    using ConfigTable = std::vector<std::pair<std::string, ConfigPtr>>;
    using BundleTable = std::unordered_map<std::string, BundlePtr>;

    // The table of the run; a test starts it afresh with engine::Seam<game::RemoteAssetsLists>::Reset().
    static RemoteAssetsLists& Current();

    ConfigTable remoteAssetsListConfigs;      // the lists in effect
    ConfigTable localRemoteAssetsListConfigs; // the packed lists
    BundleTable remoteBundles;
    BundleTable localBundles;
    // The download root of the list in effect read last.
    std::string httpUrl;
    bool inited = false;

    // The entry of the lists in effect, or of the packed lists; null when there is none.
    BundlePtr TryGetRemoteBundle(const std::string& key) const { return Lookup(remoteBundles, key); }
    BundlePtr TryGetLocalBundle(const std::string& key) const { return Lookup(localBundles, key); }
    ConfigPtr RemoteConfig(const std::string& module) const { return Find(remoteAssetsListConfigs, module); }
    ConfigPtr LocalConfig(const std::string& module) const {
        return Find(localRemoteAssetsListConfigs, module);
    }

    static void Put(ConfigTable& table, const std::string& module, ConfigPtr config);
    static ConfigPtr Find(const ConfigTable& table, const std::string& module);
    // Rebuilds a bundle table from the lists of a config table. Keys are unique over all modules'
    // lists; a repeat is logged and stops the rebuild there.
    static void FillBundles(const ConfigTable& configs, BundleTable& bundles);

private:
    static BundlePtr Lookup(const BundleTable& bundles, const std::string& key);
};

} // namespace game
