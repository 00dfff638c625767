/*
 * Gives access to the run's asset list tables and does the work on them. Module tables are short
 * vectors searched in order, while the bundle tables are hash maps that FillBundles derives from
 * them, so a list changed by Put shows up there only after another fill.
 */
#include "game/assetbundles/lists/RemoteAssetsLists.h"

#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"

namespace game {

RemoteAssetsLists& RemoteAssetsLists::Current() {
    return engine::Seam<RemoteAssetsLists>::Get();
}

// Replacing a module's list keeps its place, so the order in which FillBundles walks the modules
// does not change.
void RemoteAssetsLists::Put(ConfigTable& table, const std::string& module, ConfigPtr config) {
    for (auto& [name, existing] : table) {
        if (name == module) {
            existing = std::move(config);
            return;
        }
    }
    table.emplace_back(module, std::move(config));
}

RemoteAssetsLists::ConfigPtr RemoteAssetsLists::Find(const ConfigTable& table, const std::string& module) {
    for (const auto& [name, config] : table)
        if (name == module) return config;
    return nullptr;
}

void RemoteAssetsLists::FillBundles(const ConfigTable& configs, BundleTable& bundles) {
    bundles.clear();
    for (const auto& [module, config] : configs) {
        // Each config in the table must be non-null here.
        for (const InfoBundle& entry : config->bundleList) {
            if (bundles.count(entry.Key) != 0) {
                LogUtil::LogError("RemoteAssetsListConfigMgr duplicate bundle key: " + entry.Key + " in " +
                                      module,
                                  LogModule::AssetBundle);
                return;
            }
            // The entry is copied, so it stays valid after its list is replaced.
            bundles.emplace(entry.Key, std::make_shared<const InfoBundle>(entry));
        }
    }
}

RemoteAssetsLists::BundlePtr RemoteAssetsLists::Lookup(const BundleTable& bundles, const std::string& key) {
    auto it = bundles.find(key);
    return it == bundles.end() ? nullptr : it->second;
}

} // namespace game

HEXISLE_SEAM(game::RemoteAssetsLists);
