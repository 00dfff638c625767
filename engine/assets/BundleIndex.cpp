/*
 * Finds a bundle's assets by name and converts its index to and from JSON. ToJson and FromJson
 * must agree on the member names and on kFormat.
 */
#include "engine/assets/BundleIndex.h"

#include <nlohmann/json.hpp>

namespace engine {

using ordered_json = nlohmann::ordered_json;

// The pointer refers into assets, so it is good only while the index lives and that vector is
// unchanged. If a name occurs twice, the first entry wins.
const BundleIndex::Entry* BundleIndex::Find(std::string_view assetName) const {
    for (const Entry& e : assets)
        if (e.name == assetName) return &e;
    return nullptr;
}

std::string BundleIndex::ToJson() const {
    ordered_json j;
    j["format"] = kFormat;
    j["name"] = name;
    j["assets"] = ordered_json::array();
    for (const Entry& e : assets)
        j["assets"].push_back({{"name", e.name}, {"type", e.type}});
    j["dependencies"] = dependencies;
    j["hash"] = hash;
    return j.dump();
}

std::optional<BundleIndex> BundleIndex::FromJson(std::string_view text) {
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    try {
        // Checked before the other members are read. An absent or non-numeric format throws and
        // ends in the catch below, so it also gives nothing.
        if (j.at("format").get<int32_t>() != kFormat) return std::nullopt;
        BundleIndex index;
        index.name = j.at("name").get<std::string>();
        for (const auto& a : j.at("assets"))
            index.assets.push_back({a.at("name").get<std::string>(), a.at("type").get<std::string>()});
        index.dependencies = j.at("dependencies").get<std::vector<std::string>>();
        index.hash = j.at("hash").get<std::string>();
        return index;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
