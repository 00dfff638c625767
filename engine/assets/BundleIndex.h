// The index every bundle carries as its entry "bundle.json": the bundle's name, its assets with
// their kinds, the names of the bundles it depends on and the hash of its content. Written by the
// bundler, read by AssetBundle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleIndex {
    static constexpr const char* kEntryName = "bundle.json";
    static constexpr int32_t kFormat = 1;

    struct Entry {
        std::string name;
        std::string type;
    };
    std::string name;
    std::vector<Entry> assets;
    std::vector<std::string> dependencies;
    std::string hash;

    const Entry* Find(std::string_view assetName) const;
    // Compact JSON with members in a fixed order, so the same index gives the same bytes.
    std::string ToJson() const;
    // Nothing when the text is not an index of a format this build reads.
    static std::optional<BundleIndex> FromJson(std::string_view text);
};

} // namespace engine
