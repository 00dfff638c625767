// The loader of one bundle file: its key and path, the opened bundle, the loaders of the bundles
// it depends on, and the counts that keep it open (hand holds through the managers, dependents,
// an opening in progress, pending asset loads). Loads assets from it at once or over frames.
// Only the bundle managers create and keep loaders.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/framework/log/LogUtil.h"

namespace game {

class ABLoader : public std::enable_shared_from_this<ABLoader> {
public:
    template <class T> using Callback = std::function<void(std::shared_ptr<T>)>;

    std::string Key;
    std::string Address;
    bool IsLocal = true;
    std::shared_ptr<engine::AssetBundle> ab;
    // Direct dependencies, each held in the local manager's table.
    std::set<std::shared_ptr<ABLoader>> dependencies;
    int32_t ReferencesCount = 0;
    int32_t manuallyLoadCount = 0;
    bool IsLoading = false;
    int32_t LoadingAssetsCount = 0;

    bool IsInMemory() const { return ab != nullptr; }

    // A loader from the pool, initialised.
    static std::shared_ptr<ABLoader> Get(const std::string& InKey, const std::string& InAddress,
                                         bool InIsLocal);
    void Initialize(const std::string& InKey, const std::string& InAddress, bool InIsLocal);
    // The direct dependencies the manifest lists for a bundle name ("local/common/1config.ab").
    static std::vector<std::string> GetKeyDependencies(const std::string& InABName);

    void LoadAssetBundleSync();
    void LoadAssetBundleAsync();
    template <class T> std::shared_ptr<T> LoadAssetSync(const std::string& InName);
    // The callback runs exactly once, on a later frame, with the asset or null.
    template <class T> void LoadAssetAsync(const std::string& InName, Callback<T> InCallback);

    bool TryRelease(bool withForce);
    bool CheckBaseReleaseCondition() const;
    void DoRelease();

    // A loader of a free load: in no manager table, given back as soon as its one load ends.
    bool isFree = false;

    // Raised with the key whenever a loader is released and its bundle unloaded.
    static engine::Event<std::string>& ReleaseAbFromMemory();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::ABLoader::State>::Reset().
    struct State;

private:
    engine::Routine LoadAssetBundleCoroutine();
    template <class T> engine::Routine LoadAssetCoroutine(std::string name, Callback<T> callback);
    bool AnyDependencyLoading() const;
    // Step after an asynchronous asset load: release what nothing holds any more.
    void AfterAssetLoad();
    static void StartRoutine(engine::Routine routine);
};

template <class T> std::shared_ptr<T> ABLoader::LoadAssetSync(const std::string& InName) {
    LoadAssetBundleSync();
    if (!ab) {
        LogUtil::LogError("Error in LoadAssetSync ab is null. name: " + InName, LogModule::AssetBundle);
        return nullptr;
    }
    return ab->LoadAsset<T>(InName);
}

template <class T> void ABLoader::LoadAssetAsync(const std::string& InName, Callback<T> InCallback) {
    LoadAssetBundleAsync();
    StartRoutine(LoadAssetCoroutine<T>(InName, std::move(InCallback)));
}

template <class T> engine::Routine ABLoader::LoadAssetCoroutine(std::string name, Callback<T> callback) {
    // Holds the loader for the routine's life: a release during the load must not free it.
    const std::shared_ptr<ABLoader> self = shared_from_this();
    ++LoadingAssetsCount;
    while (IsLoading)
        co_await engine::NextFrame{};
    std::shared_ptr<T> asset;
    if (ab) {
        auto request = ab->LoadAssetAsync<T>(name);
        co_await engine::WaitFor(request);
        asset = request->asset();
        if (!asset) {
            LogUtil::LogError("The asset: " + name +
                                  " you want to load is not exist in the bundle: " + Address,
                              LogModule::AssetBundle);
        }
    }
    // A throwing callback must not leave the count raised, or the bundle would never close.
    try {
        if (callback) callback(std::move(asset));
    } catch (const std::exception& e) {
        LogUtil::LogError("Exception in a load callback of " + name + ": " + e.what(),
                          LogModule::AssetBundle);
    }
    --LoadingAssetsCount;
    AfterAssetLoad();
}

} // namespace game
