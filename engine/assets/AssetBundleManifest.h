// The build's bundle manifest: every bundle name with its direct dependencies and content hash,
// and the transitive dependencies computed from them. Loaded as the one asset of the bundle file
// "AssetBundleManifest".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetBundleManifest final : public Asset {
public:
    static constexpr const char* kAssetType = "AssetBundleManifest";
    static constexpr const char* kAssetName = "AssetBundleManifest.manifest";
    struct BundleInfo {
        std::vector<std::string> dependencies;
        std::string hash;
    };
    AssetBundleManifest(std::string name, std::map<std::string, BundleInfo> bundles)
        : Asset(std::move(name)), bundles_(bundles.begin(), bundles.end()) {}

    static bool Accepts(std::string_view kind) { return kind == kAssetType; }
    static std::unique_ptr<AssetBundleManifest> FromBytes(std::string name, Bytes bytes, std::string& error);
    // The manifest's file form, members in name order.
    static std::string ToJson(const std::map<std::string, BundleInfo>& bundles);

    // Every bundle name, in name order.
    std::vector<std::string> GetAllAssetBundles() const;
    // Empty for a name the manifest does not know.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    // Every bundle reached through dependencies, each once, nearest first.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
    std::string GetAssetBundleHash(std::string_view bundleName) const;

    const char* AssetType() const override { return kAssetType; }

private:
    std::map<std::string, BundleInfo, std::less<>> bundles_;
};

} // namespace engine
