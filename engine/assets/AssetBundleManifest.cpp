/*
 * Turns manifest JSON into a map sorted by bundle name and back, and answers dependency and hash
 * queries from that map. FromBytes reads the shape that ToJson writes, so the two must change
 * together. The queries return copies and treat an unknown name as an empty result, not as an
 * error.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<AssetBundleManifest> AssetBundleManifest::FromBytes(std::string name, Bytes bytes,
                                                                    std::string& error) {
    // With exceptions off, bad syntax gives a discarded value. The throw below sends it to the
    // same catch as an absent key or a wrong type.
    const nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    std::map<std::string, BundleInfo> bundles;
    try {
        if (j.is_discarded()) throw std::runtime_error("not JSON");
        for (const auto& [bundle, info] : j.at("bundles").items()) {
            bundles[bundle] = {info.at("dependencies").get<std::vector<std::string>>(),
                               info.at("hash").get<std::string>()};
        }
    } catch (const std::exception& e) {
        error = "manifest " + name + " is unreadable: " + e.what();
        return nullptr;
    }
    return std::make_unique<AssetBundleManifest>(std::move(name), std::move(bundles));
}

std::string AssetBundleManifest::ToJson(const std::map<std::string, BundleInfo>& bundles) {
    nlohmann::ordered_json j;
    j["bundles"] = nlohmann::ordered_json::object();
    for (const auto& [bundle, info] : bundles)
        j["bundles"][bundle] = {{"dependencies", info.dependencies}, {"hash", info.hash}};
    return j.dump(1);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [bundle, info] : bundles_)
        names.push_back(bundle);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? std::vector<std::string>{} : it->second.dependencies;
}

// Walks breadth first. If a needs b and c, b needs c, and c needs d, the queue goes b c, then c c,
// then c d, and the result is b, c, d.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    std::vector<std::string> out;
    std::deque<std::string> queue;
    for (auto& d : GetDirectDependencies(bundleName))
        queue.push_back(d);
    while (!queue.empty()) {
        std::string next = std::move(queue.front());
        queue.pop_front();
        // Skipping the start and names already listed also ends cycles: with a needing b and b
        // needing a, the answer for a is just b.
        if (next == bundleName || std::find(out.begin(), out.end(), next) != out.end()) continue;
        for (auto& d : GetDirectDependencies(next))
            queue.push_back(d);
        // Moved only now, because the lookup above still needs the name.
        out.push_back(std::move(next));
    }
    return out;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? std::string{} : it->second.hash;
}

} // namespace engine
