// Built-in resources: assets shipped with the program in its resources folder (the bundle and
// font settings, build facts, the launch scene), loaded by path without extension and kept for the
// run. Also where the build puts the packed bundles, for the program and the tests.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/log/Log.h"

namespace engine {

class Resources {
public:
    // The asset at `path` (relative to the resources folder, "/" separators, without extension; a
    // path with an extension is taken as it is), or null when there is none or it is of another kind.
    template <class T> static T* Load(std::string_view path) {
        const std::string cacheKey = std::string(AssetTraits<T>::kAssetType) + ":" + std::string(path);
        if (auto cached = Cached(cacheKey)) return static_cast<T*>(cached.get());
        auto file = FindFile(path);
        if (!file) return nullptr;
        std::string error;
        std::shared_ptr<T> asset =
            MakeAsset<T>(AssetKindForFile(file->first), LastSegment(path), std::move(file->second), error);
        if (!asset) {
            Log::Warning("Resources::Load " + std::string(path) + ": " + error);
            return nullptr;
        }
        T* raw = asset.get();
        Keep(cacheKey, std::static_pointer_cast<void>(std::move(asset)));
        return raw;
    }

    // Drops the bundle assets nobody holds any more; returns how many went. Built-in resources
    // stay for the run.
    static int32_t UnloadUnusedAssets();
    static const std::string& root();
    static void SetRoot(std::string folder);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::Resources::State>::Reset().
    struct State;

    // Where this build writes its resources folder, its packed-data folder and its folder of
    // remote bundles (laid out as a server's environment folder: remote/<download key>.ab).
    static std::string BuiltResourcesFolder();
    static std::string BuiltPackedDataFolder();
    static std::string BuiltRemoteContentFolder();

private:
    // Kept under the type's kind and the path, so one file may be loaded as two types.
    static std::shared_ptr<void> Cached(const std::string& key);
    static void Keep(const std::string& key, std::shared_ptr<void> asset);
    // The file's name and bytes.
    static std::optional<std::pair<std::string, Bytes>> FindFile(std::string_view path);
    static std::string LastSegment(std::string_view path);
};

} // namespace engine
