/*
 * Opens zip bundles, reads their entries and manages the assets cached from them. Opening checks
 * the size and optional CRC, hands the archive to a bundle object, reads the index through the
 * same entry reader that assets use, and only then registers the bundle for the sweep. Each
 * bundle's mutex guards its archive handle and cache, while a separate mutex guards the
 * process-wide list. Assets leave the cache under the lock but are released after it.
 */
#include "engine/assets/AssetBundle.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

// CRC-32 of the file from `offset` to its end.
std::optional<uint32_t> FileCrc(const std::string& path, uint64_t offset) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(offset));
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> buffer(1 << 16);
    // The last read usually comes up short and ends the loop, but its bytes still count: a
    // 70000-byte range is hashed as 65536 and then 4464.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize n = in.gcount();
        if (n > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(n));
    }
    return static_cast<uint32_t>(crc);
}

// Sized for the largest shipped asset many times over.
constexpr uint64_t kDefaultEntrySizeLimit = 64ull << 20;

std::atomic<uint64_t>& EntryLimit() {
    // Atomic because worker threads read the limit while another thread may set it.
    static std::atomic<uint64_t> limit{kDefaultEntrySizeLimit};
    return limit;
}

std::string ZipError(zip_error_t& error) {
    // Copied before the fini call, because the error structure owns the message text.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Every bundle open in the process, for the sweep of unused assets.
struct OpenBundles {
    std::mutex mutex;
    std::vector<std::weak_ptr<AssetBundle>> bundles;
};
// Never destroyed: a worker can still be opening a bundle while the process's statics go away.
OpenBundles& OpenRegistry() {
    static OpenBundles* const open = new OpenBundles();
    return *open;
}

} // namespace

int32_t AssetBundle::UnloadUnusedAssets() {
    // Strong references keep the bundles alive through the sweep, and let it run without the
    // list's lock while each bundle takes its own mutex.
    std::vector<std::shared_ptr<AssetBundle>> live;
    {
        OpenBundles& open = OpenRegistry();
        std::lock_guard lock(open.mutex);
        // Bundles do not remove themselves from the list when they are destroyed; their expired
        // entries are cleared here.
        std::erase_if(open.bundles, [](const std::weak_ptr<AssetBundle>& b) { return b.expired(); });
        for (const auto& b : open.bundles)
            if (auto bundle = b.lock()) live.push_back(std::move(bundle));
    }
    int32_t dropped = 0;
    for (const auto& bundle : live)
        dropped += bundle->DropUnused();
    return dropped;
}

int32_t AssetBundle::DropUnused() {
    // Released outside the lock: an asset's destructor may reach back into its bundle.
    std::vector<std::shared_ptr<void>> unused;
    {
        std::lock_guard lock(mutex_);
        for (auto it = loaded_.begin(); it != loaded_.end();) {
            // A count of one means the cache is the only owner. LoadAsset hands out cached assets
            // under the same mutex, so it cannot add an owner between this test and the erase.
            if (it->second.use_count() == 1) {
                unused.push_back(std::move(it->second));
                it = loaded_.erase(it);
            } else {
                ++it;
            }
        }
    }
    return static_cast<int32_t>(unused.size());
}

AssetBundle::AssetBundle(zip* archive, BundleIndex index) : archive_(archive), index_(std::move(index)) {}

AssetBundle::~AssetBundle() {
    // Closes the archive without writing anything; the handle is already null after Unload.
    if (archive_ != nullptr) zip_discard(archive_);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path, uint32_t crc, uint64_t offset,
                                               std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path;
        return nullptr;
    }
    // A stored bundle has its header and then at least a zip's end record.
    if (size <= offset) {
        error = path + " is " + std::to_string(size) + " bytes, shorter than its " + std::to_string(offset) +
                "-byte header";
        return nullptr;
    }
    // Zero means no check was asked for, which also saves reading the whole file.
    if (crc != 0) {
        const auto actual = FileCrc(path, offset);
        if (!actual || *actual != crc) {
            error = path + " fails its CRC check";
            return nullptr;
        }
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The source covers only the bytes after the header, so the zip's own positions count from
    // there: a 1000-byte file with offset 100 gives a 900-byte archive. The size check above keeps
    // the subtraction from wrapping.
    zip_source_t* source =
        zip_source_file_create(path.c_str(), offset, static_cast<zip_int64_t>(size - offset), &zerr);
    if (source == nullptr) {
        error = path + ": " + ZipError(zerr);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (archive == nullptr) {
        // A successful open hands the source to the archive; after a failed one it still belongs
        // to this function.
        zip_source_free(source);
        error = path + " is not a bundle: " + ZipError(zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    // The bundle owns the archive from here, so the early return below closes it through the
    // destructor. It starts with an empty index because the real one is read through the bundle
    // itself. No lock is needed while no other thread can see it.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(archive, {}));
    std::optional<Bytes> text = bundle->ReadEntry(BundleIndex::kEntryName, error);
    std::optional<BundleIndex> index;
    if (text)
        index = BundleIndex::FromJson(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (!index) {
        error = path + " has no readable " + BundleIndex::kEntryName + (error.empty() ? "" : ": " + error);
        return nullptr;
    }
    // Set before the bundle is registered or returned and not changed afterwards in this code,
    // which is why the names can be listed without the mutex.
    bundle->index_ = std::move(*index);
    {
        OpenBundles& open = OpenRegistry();
        std::lock_guard lock(open.mutex);
        // Stored as a weak pointer, so the list does not keep a bundle open.
        open.bundles.push_back(bundle);
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t crc,
                                                       uint64_t offset) {
    std::string error;
    auto bundle = Open(path, crc, offset, error);
    if (!bundle) Log::Warning("AssetBundle::LoadFromFile: " + error);
    return bundle;
}

void AssetBundle::OnWorker(std::function<void()> work) {
    WorkerPool::Shared().Enqueue(std::move(work));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path,
                                                                         uint32_t crc, uint64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The job holds its own reference to the request, which therefore survives even if the caller
    // drops it.
    WorkerPool::Shared().Enqueue([request, path, crc, offset] {
        std::string error;
        auto bundle = Open(path, crc, offset, error);
        // The result is set on the main thread and before Complete, so whoever sees the request
        // finished also finds its bundle.
        MainThread::Post([request, bundle = std::move(bundle), error = std::move(error)]() mutable {
            if (!bundle) Log::Warning("AssetBundle::LoadFromFileAsync: " + error);
            request->SetResult(std::move(bundle));
            request->Complete();
        });
    });
    return request;
}

uint64_t AssetBundle::EntrySizeLimit() {
    return EntryLimit().load();
}

void AssetBundle::SetEntrySizeLimit(uint64_t bytes) {
    // Zero restores the default instead of refusing every entry.
    EntryLimit().store(bytes > 0 ? bytes : kDefaultEntrySizeLimit);
}

// The caller holds the mutex, as LoadAsset does, or is Open working on a bundle not yet shared;
// the archive handle must not be closed or used elsewhere during the read.
std::optional<Bytes> AssetBundle::ReadEntry(std::string_view name, std::string& error) {
    if (archive_ == nullptr) {
        error = "the bundle is unloaded";
        return std::nullopt;
    }
    const std::string entry(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field means something only when its valid bit is set, and the checks below depend
    // on it.
    if (zip_stat(archive_, entry.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        error = "no entry " + entry;
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_, entry.c_str(), 0);
    if (file == nullptr) {
        error = "cannot open entry " + entry + ": " + zip_strerror(archive_);
        return std::nullopt;
    }
    // The declared size is the archive's claim, not a fact: refuse a claim past the limit, and
    // grow the buffer only with bytes the decompression really produced.
    const uint64_t limit = EntrySizeLimit();
    if (stat.size > limit) {
        zip_fclose(file);
        error = "entry " + entry + " declares " + std::to_string(stat.size) + " bytes, beyond the limit of " +
                std::to_string(limit);
        Log::Error("AssetBundle " + index_.name + ": refused " + error);
        return std::nullopt;
    }
    Bytes bytes;
    uint8_t chunk[1 << 16];
    bool readFailed = false;
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) readFailed = true;
        if (n <= 0) break;
        // The entry's CRC is checked when the read reaches its end; a stream longer than declared
        // is damaged and is not kept.
        if (bytes.size() + static_cast<uint64_t>(n) > stat.size) {
            readFailed = true;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    const int closed = zip_fclose(file);
    // Also catches a stream that ends early without a read error.
    if (readFailed || bytes.size() != stat.size || closed != 0) {
        error = "entry " + entry + " is damaged";
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<void> AssetBundle::Cached(std::string_view name, std::type_index type) const {
    // Compares the view directly, without building a string key. The type is part of the key, so
    // one file loaded as two types has two cached assets.
    for (const auto& [key, asset] : loaded_)
        if (key.second == type && key.first == name) return asset;
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleIndex::Entry& e : index_.assets)
        names.push_back(e.name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>, std::less<>> dropped;
    {
        std::lock_guard lock(mutex_);
        // Taking the mutex first means a load in progress on another thread finishes before its
        // archive is closed.
        if (archive_ != nullptr) zip_discard(archive_);
        // Makes later reads fail cleanly and a second Unload harmless.
        archive_ = nullptr;
        // When the assets are kept, LoadAsset still returns them by name, because it looks in the
        // cache before it checks the archive.
        if (unloadAllLoadedObjects) dropped.swap(loaded_);
    }
    // Destroyed outside the lock: an asset's destructor may do anything.
}

bool AssetBundle::isUnloaded() const {
    std::lock_guard lock(mutex_);
    return archive_ == nullptr;
}

} // namespace engine
