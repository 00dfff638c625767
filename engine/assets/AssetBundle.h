// Bundles: a zip archive of asset files with a "bundle.json" index, opened from a file at a byte
// offset (the game stores a header in front of each bundle). Assets load synchronously or on a
// worker thread with completion on the main thread; each asset is made once per type and kept
// until the bundle is unloaded with its objects.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleIndex.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/log/Log.h"

struct zip;

namespace engine {

class AssetBundle;

// The opening of a bundle file; `assetBundle()` is null when the file could not be opened.
class AssetBundleCreateRequest final : public AsyncOperation {
public:
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    void SetResult(std::shared_ptr<AssetBundle> bundle) { bundle_ = std::move(bundle); }

private:
    std::shared_ptr<AssetBundle> bundle_;
};

// The loading of one asset; `asset()` is null when the bundle lacks it or it could not be made.
template <class T> class AssetBundleRequest final : public AsyncOperation {
public:
    const std::shared_ptr<T>& asset() const { return asset_; }
    void SetResult(std::shared_ptr<T> asset) { asset_ = std::move(asset); }

private:
    std::shared_ptr<T> asset_;
};

class AssetBundle final : public std::enable_shared_from_this<AssetBundle> {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens the bundle stored at `offset` in the file. A non-zero crc is the CRC-32 the bundle's
    // bytes (from the offset on) must have. Null, with a warning giving the reason, when the file is
    // missing, shorter than the offset, fails the check, or holds no readable bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc = 0,
                                                     uint64_t offset = 0);
    // The same on a worker thread; the request completes on the main thread in a later frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path,
                                                                       uint32_t crc = 0, uint64_t offset = 0);

    // The asset of that name as T, or null when the bundle lacks it, it is of a kind T cannot be
    // made from, or the bundle was unloaded. Safe on any thread.
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view name);
    template <class T> std::shared_ptr<AssetBundleRequest<T>> LoadAssetAsync(std::string_view name);
    // Every asset that T can be made from, in index order.
    template <class T> std::vector<std::shared_ptr<T>> LoadAllAssets();

    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const { return index_.Find(name) != nullptr; }
    const std::string& name() const { return index_.name; }
    const BundleIndex& index() const { return index_; }

    // Closes the file. With true the bundle also lets go of every asset it made, so they are
    // destroyed once no caller holds them; with false they stay until the bundle itself goes.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const;

    // Drops, in every open bundle, the loaded assets that nobody else holds (a later load reads
    // them again); returns how many went.
    static int32_t UnloadUnusedAssets();

private:
    AssetBundle(zip* archive, BundleIndex index);
    static std::shared_ptr<AssetBundle> Open(const std::string& path, uint32_t crc, uint64_t offset,
                                             std::string& error);
    // Under mutex_.
    std::optional<Bytes> ReadEntry(std::string_view name, std::string& error);
    std::shared_ptr<void> Cached(std::string_view name, std::type_index type) const;
    int32_t DropUnused();

    mutable std::mutex mutex_;
    zip* archive_ = nullptr;
    BundleIndex index_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>, std::less<>> loaded_;
};

template <class T> std::shared_ptr<T> AssetBundle::LoadAsset(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto cached = Cached(name, typeid(T))) return std::static_pointer_cast<T>(cached);
    const BundleIndex::Entry* entry = index_.Find(name);
    if (entry == nullptr || archive_ == nullptr || !AssetTraits<T>::Accepts(entry->type)) return nullptr;
    std::string error;
    std::optional<Bytes> bytes = ReadEntry(name, error);
    std::shared_ptr<T> asset;
    if (bytes) asset = AssetTraits<T>::FromBytes(std::string(name), std::move(*bytes), error);
    if (!asset) {
        Log::Warning("AssetBundle " + index_.name + ": cannot load " + std::string(name) + ": " + error);
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Asset, T>) asset->SetSourceBundle(weak_from_this());
    loaded_[{std::string(name), std::type_index(typeid(T))}] = asset;
    return asset;
}

template <class T> std::shared_ptr<AssetBundleRequest<T>> AssetBundle::LoadAssetAsync(std::string_view name) {
    auto request = std::make_shared<AssetBundleRequest<T>>();
    WorkerPool::Shared().Enqueue([self = shared_from_this(), request, n = std::string(name)] {
        std::shared_ptr<T> asset = self->LoadAsset<T>(n);
        MainThread::Post([request, asset = std::move(asset)]() mutable {
            request->SetResult(std::move(asset));
            request->Complete();
        });
    });
    return request;
}

template <class T> std::vector<std::shared_ptr<T>> AssetBundle::LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (const BundleIndex::Entry& e : index_.assets) {
        if (!AssetTraits<T>::Accepts(e.type)) continue;
        if (auto asset = LoadAsset<T>(e.name)) out.push_back(std::move(asset));
    }
    return out;
}

} // namespace engine
