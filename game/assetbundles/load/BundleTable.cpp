/*
 * Keeps one loader per key in an ordered map and counts the hand holds taken on it. A lookup makes
 * the loader when the key is new; a release asks the loader whether it can go, and its entry is
 * erased when it says yes. The reports walk the same map, so they come out in key order.
 */
#include "game/assetbundles/load/BundleTable.h"

namespace game {

std::shared_ptr<ABLoader> BundleTable::GetLoader(const std::string& key, bool hold) {
    auto it = loaders_.find(key);
    if (it == loaders_.end()) {
        std::shared_ptr<ABLoader> loader = make_(key);
        it = loaders_.emplace(key, std::move(loader)).first;
    }
    // Counted before the load starts, so a load that fails still needs its matching release.
    if (hold) ++it->second->manuallyLoadCount;
    return it->second;
}

void BundleTable::ReleaseAsset(const std::string& key, bool withForce) {
    auto it = loaders_.find(key);
    if (it == loaders_.end()) {
        LogUtil::LogWarning("The ab to release is not exist, key: " + key, LogModule::AssetBundle);
        return;
    }
    // Held apart from the table: releasing may cascade into other releases of this table.
    const std::shared_ptr<ABLoader> loader = it->second;
    if (loader->TryRelease(withForce)) {
        // The iterator found above may be stale after a cascade. The pointer comparison spares a
        // newer loader entered under the same key.
        auto again = loaders_.find(key);
        if (again != loaders_.end() && again->second == loader) loaders_.erase(again);
    }
}

std::vector<std::string> BundleTable::HeldEntries(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const auto& [key, loader] : loaders_) {
        bool match = prefixes.empty();
        // Plain text match: "shared" takes in "shared/left" and would take in "sharedx/a" too.
        for (const std::string& p : prefixes)
            match = match || key.rfind(p, 0) == 0;
        if (match) out.push_back(key + "[" + std::to_string(loader->ReferencesCount) + "]");
    }
    return out;
}

std::vector<std::string> BundleTable::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& [key, loader] : loaders_)
        if (key.rfind(prefix, 0) == 0) out.push_back(key);
    return out;
}

std::string BundleTable::Join(const std::vector<std::string>& entries) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += "\n\t";
        out += entries[i];
    }
    return out;
}

} // namespace game
