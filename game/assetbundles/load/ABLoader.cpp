/*
 * Opens bundle files, at once or in a coroutine, and decides by counts when a bundle may be
 * unloaded. Get takes a loader from a pool, and Initialize links it to the loaders of its direct
 * dependencies and raises their ReferencesCount. Both ways of loading start the dependencies
 * first. DoRelease undoes this: it unloads, lowers those counts, offers unused dependencies for
 * release, announces the key and returns the loader to the pool. The pool, the manifest and the
 * release event are shared by all loaders.
 */
#include "game/assetbundles/load/ABLoader.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/SeamImpl.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/settings/ABEncryptUtil.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/util/ObjectPool.h"

namespace game {
namespace {

constexpr int32_t kOpenAttempts = 3;

struct LoaderState {
    ObjectPool<std::shared_ptr<ABLoader>> pool{100, [] { return std::make_shared<ABLoader>(); }};
    std::shared_ptr<engine::AssetBundleManifest> manifest;
    bool manifestRead = false;
    engine::Event<std::string> released;
};

} // namespace

struct ABLoader::State {
    std::unique_ptr<LoaderState> state;
};

namespace {
std::unique_ptr<LoaderState>& Slot() {
    return engine::Seam<ABLoader::State>::Get().state;
}

// Builds the shared state on first use, so no set-up call has to come before Get or
// ReleaseAbFromMemory.
LoaderState& Held() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LoaderState>();
    return *slot;
}

} // namespace

std::shared_ptr<ABLoader> ABLoader::Get(const std::string& InKey, const std::string& InAddress,
                                        bool InIsLocal) {
    std::shared_ptr<ABLoader> loader = Held().pool.Get();
    // A pooled loader can still carry the key and address of its last use, so it is set up before
    // it is handed out.
    loader->Initialize(InKey, InAddress, InIsLocal);
    return loader;
}

void ABLoader::Initialize(const std::string& InKey, const std::string& InAddress, bool InIsLocal) {
    Key = InKey;
    Address = InAddress;
    IsLocal = InIsLocal;
    IsLoading = false;
    LoadingAssetsCount = 0;
    isFree = false;
    const std::vector<std::string> names = GetKeyDependencies(ABPathUtil::GetAssetBundleName(Key, IsLocal));
    if (names.empty()) return;
    dependencies.clear();
    for (const std::string& name : names) {
        // Dependencies always come from the packed local bundles.
        std::shared_ptr<ABLoader> dependency =
            LocalAssetBundleMgr::GetLoader(ABPathUtil::GetKey(name), false);
        // The count rises only when the set takes the loader in, so a dependency named twice
        // counts once and matches the single decrement in DoRelease.
        if (dependency && dependencies.insert(dependency).second) ++dependency->ReferencesCount;
    }
}

std::vector<std::string> ABLoader::GetKeyDependencies(const std::string& InABName) {
    LoaderState& s = Held();
    if (!s.manifestRead) {
        // Set before the attempt, so a failed read is logged once and not repeated; from then on
        // every bundle is treated as having no dependencies.
        s.manifestRead = true;
        auto bundle = engine::AssetBundle::LoadFromFile(ABPathUtil::ManifestPath(), 0, 0);
        if (bundle) {
            auto manifests = bundle->LoadAllAssets<engine::AssetBundleManifest>();
            if (!manifests.empty()) s.manifest = manifests.front();
            bundle->Unload(false);
        }
        if (!s.manifest) {
            LogUtil::LogError("Cannot read the bundle manifest " + ABPathUtil::ManifestPath(),
                              LogModule::AssetBundle);
        }
    }
    return s.manifest ? s.manifest->GetDirectDependencies(InABName) : std::vector<std::string>{};
}

void ABLoader::LoadAssetBundleSync() {
    if (ab) return;
    // Goes down through the dependencies' own dependencies; a loader that is already open returns
    // at once.
    for (const auto& dependency : dependencies)
        dependency->LoadAssetBundleSync();
    // A running asynchronous load only draws a warning; the file is still opened below.
    if (IsLoading) {
        LogUtil::LogWarning("You better not call LoadAssetBundlSync func while it is loading by async",
                            LogModule::AssetBundle);
    }
    ab = engine::AssetBundle::LoadFromFile(Address, 0, ABEncryptUtil::kHeaderSize);
}

void ABLoader::LoadAssetBundleAsync() {
    // A second call during a load does nothing, so this method starts one coroutine at a time per
    // loader.
    if (ab || IsLoading) return;
    IsLoading = true;
    StartRoutine(LoadAssetBundleCoroutine());
}

engine::Routine ABLoader::LoadAssetBundleCoroutine() {
    // Holds the loader alive while the coroutine is suspended, even if its other owners let go.
    const std::shared_ptr<ABLoader> self = shared_from_this();
    for (const auto& dependency : dependencies)
        dependency->LoadAssetBundleAsync();
    // A failed opening is tried again directly, up to kOpenAttempts times, without starting the
    // dependencies again.
    for (int32_t attempt = 0; attempt < kOpenAttempts; ++attempt) {
        // Files shorter than the stored header are refused by the opening itself.
        auto request = engine::AssetBundle::LoadFromFileAsync(Address, 0, ABEncryptUtil::kHeaderSize);
        co_await engine::WaitFor(request);
        ab = request->assetBundle();
        if (!ab) continue;
        // IsLoading stays true until the dependencies have finished, although ab is already set. A
        // dependency that fails clears its flag as well, so the wait ends in that case too.
        while (AnyDependencyLoading())
            co_await engine::NextFrame{};
        IsLoading = false;
        co_return;
    }
    LogUtil::LogError("LoadAssetBundleCoroutine failed, address: " + Address, LogModule::AssetBundle);
    IsLoading = false;
}

bool ABLoader::AnyDependencyLoading() const {
    for (const auto& dependency : dependencies)
        if (dependency->IsLoading) return true;
    return false;
}

void ABLoader::AfterAssetLoad() {
    // Nothing happens while another loader, a load or a manual hold still needs this bundle.
    if (!CheckBaseReleaseCondition()) return;
    if (isFree) {
        DoRelease();
        return;
    }
    // Copied because the first call may release this loader, and a pooled loader can be given
    // another key.
    const std::string key = Key;
    LocalAssetBundleMgr::ReleaseAsset(key, false);
    RemoteAssetBundleMgr::ReleaseAsset(key, false);
}

// Without force, each call gives back one manual load: from 2 the first call leaves 1 and returns
// false, and the second goes on. Force skips this count but not the checks for references and
// running loads. A refusal there still leaves the manual count at 0, so AfterAssetLoad can release
// the bundle later.
bool ABLoader::TryRelease(bool withForce) {
    if (!withForce) {
        --manuallyLoadCount;
        if (manuallyLoadCount > 0) return false;
    }
    manuallyLoadCount = 0;
    if (ReferencesCount > 0 || IsLoading || LoadingAssetsCount > 0) return false;
    DoRelease();
    return true;
}

bool ABLoader::CheckBaseReleaseCondition() const {
    return ReferencesCount == 0 && !IsLoading && LoadingAssetsCount <= 0 && manuallyLoadCount < 1;
}

void ABLoader::DoRelease() {
    if (ab) {
        ab->Unload(true);
        ab = nullptr;
    }
    for (const auto& dependency : dependencies) {
        // If two loaders depend on the same bundle, its count is 2: releasing the first leaves 1,
        // and releasing the second gives 0 and offers it for release below.
        --dependency->ReferencesCount;
        if (dependency->ReferencesCount < 0) {
            dependency->ReferencesCount = 0;
            LogUtil::LogWarning("AssetBundle referencesCount mismatch, key: " + dependency->Key,
                                LogModule::AssetBundle);
        }
        // The same conditions as in CheckBaseReleaseCondition, asked of the dependency.
        if (dependency->ReferencesCount == 0 && !dependency->IsLoading &&
            dependency->LoadingAssetsCount <= 0 && dependency->manuallyLoadCount < 1) {
            LocalAssetBundleMgr::ReleaseAsset(dependency->Key, false);
        }
    }
    dependencies.clear();
    // Subscribers are told while Key still belongs to this loader. The return to the pool comes
    // last, since the next Get may hand the object out under a new key.
    ReleaseAbFromMemory().Invoke(Key);
    Held().pool.Release(shared_from_this());
}

void ABLoader::StartRoutine(engine::Routine routine) {
    CoroutineManager::Instance()->StartCor(std::move(routine));
}

// One event serves all loaders, and the key passed along tells which bundle was released.
engine::Event<std::string>& ABLoader::ReleaseAbFromMemory() {
    return Held().released;
}

} // namespace game

HEXISLE_SEAM(game::ABLoader::State);
