// The rules that turn bundle keys into file paths and manifest names: the packed local and
// remote folders, the download folder and its cache, the manifest's "local/..." and
// "remote/..." names and back, and the check that a key from data is safe to use as a path.
#pragma once

#include <string>
#include <string_view>

namespace game {

class ABPathUtil {
public:
    static constexpr const char* ASSETBUNDLE_NAME = "Local";
    static constexpr const char* ASSETBUNDLE_REMOTE_NAME = "Remote";
    static constexpr const char* ASSET_BUNDLE_MANIFEST = "AssetBundleManifest";
    static constexpr const char* ASSETBUNDLE_VARIANT = "ab";
    static constexpr const char* abName = "local";
    static constexpr const char* abRemoteName = "remote";
    static constexpr const char* RemoteAssetListConfigVersionSaveKey = "RemoteAssetListConfigVersionSaveKey_";
    static constexpr const char* RemoteAssetListConfigPreDirName = "RemoteListSubV";
    static constexpr const char* RemoteAssetListConfigName = "RemoteAssetsList";

    // Folders, from the packed-data and persistent-data folders as they were at first use.
    static const std::string& LocalAssetsPackagePath();
    static const std::string& RemoteAssetsPackagePath();
    static const std::string& RemoteAssetsPersistentCachePath();
    static const std::string& RemoteAssetsPersistentSavePath();
    // The packed-data folder + "/AssetBundleManifest".
    static std::string ManifestPath();

    static std::string GetPersistentAssetBundleSavePath(std::string_view key);
    static std::string GetPersistentAssetBundleCachePath(std::string_view key);
    // "local/" or "remote/" + key + ".ab", remembered per key.
    static std::string GetAssetBundleName(const std::string& key, bool isLocal);
    // The key of a manifest name; trusts its input (a name shorter than prefix, "/" and ".ab" is
    // the caller's fault and gives the empty key).
    static std::string GetKey(const std::string& bundleName);

    // A key from data may become a path: only lower-case plain relative keys (segments of a-z,
    // 0-9, "_", "-", "."; no empty, "." or ".." segment; no leading "/"; no backslash).
    static bool IsSafeKey(std::string_view key);
    // A module's asset-list key: a safe module name followed by "/RemoteAssetsList".
    static bool IsSafeListKey(std::string_view key);
    // What the version cache may record: a safe bundle key or a module's asset-list key.
    static bool IsSafeCacheKey(std::string_view key) { return IsSafeKey(key) || IsSafeListKey(key); }

    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::ABPathUtil::State>::Reset().
    struct State;
};

} // namespace game
