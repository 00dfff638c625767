/*
 * Finds asset files under a settable root folder and keeps the loaded assets, all in one State
 * object reached through Held(). Load asks Cached first; on a miss FindFile supplies the name and
 * bytes, and Keep stores the asset made from them. Only successful loads are kept, so a path that
 * failed is looked up on disk again at the next call.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SeamImpl.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

} // namespace

struct Resources::State {
    std::string root = HEXISLE_BUILT_RESOURCES_DIR;
    // Load hands out raw pointers, so these shared_ptrs keep the assets alive; replacing or
    // erasing an entry can leave callers with a dangling pointer. Keys look like
    // "TextAsset:Settings/NetworkSetting", and that type prefix makes the cast back from void
    // valid.
    std::map<std::string, std::shared_ptr<void>> loaded;
};

namespace {
using ResourcesState = Resources::State;

ResourcesState& Held() {
    return engine::Seam<Resources::State>::Get();
}

std::optional<Bytes> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

const std::string& Resources::root() {
    return Held().root;
}
// Affects later file lookups only: assets already in loaded are still returned without consulting
// the new folder.
void Resources::SetRoot(std::string folder) {
    Held().root = std::move(folder);
}

int32_t Resources::UnloadUnusedAssets() { return AssetBundle::UnloadUnusedAssets(); }

std::string Resources::BuiltResourcesFolder() {
    return HEXISLE_BUILT_RESOURCES_DIR;
}
std::string Resources::BuiltPackedDataFolder() {
    return HEXISLE_BUILT_PACKED_DATA_DIR;
}
std::string Resources::BuiltRemoteContentFolder() {
    return HEXISLE_BUILT_REMOTE_CONTENT_DIR;
}

std::shared_ptr<void> Resources::Cached(const std::string& key) {
    auto it = Held().loaded.find(key);
    return it == Held().loaded.end() ? nullptr : it->second;
}

void Resources::Keep(const std::string& key, std::shared_ptr<void> asset) {
    Held().loaded[key] = std::move(asset);
}

// Gives the asset its name: "Settings/NetworkSetting" becomes "NetworkSetting", and a path without
// a slash is returned whole.
std::string Resources::LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::pair<std::string, Bytes>> Resources::FindFile(std::string_view path) {
    if (!IsPlainRelativePath(path)) return std::nullopt;
    const fs::path exact = fs::path(root()) / std::string(path);
    std::error_code ec;
    // The error_code overload reports a missing file as false instead of throwing.
    if (fs::is_regular_file(exact, ec)) {
        if (auto bytes = ReadAll(exact)) return std::make_pair(exact.filename().string(), std::move(*bytes));
    }
    // Without an extension: the first file of that stem, in name order, so the choice is stable.
    const fs::path folder = exact.parent_path();
    // The whole last segment is compared, not its stem, so asking for "a.b" matches "a.b.json".
    const std::string stem = exact.filename().string();
    std::vector<fs::path> matches;
    // A missing folder sets ec, which ends the loop with no matches.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().stem().string() == stem) matches.push_back(it->path());
    }
    std::sort(matches.begin(), matches.end());
    for (const fs::path& m : matches) {
        // A match that cannot be opened is passed over for the next in order.
        if (auto bytes = ReadAll(m)) return std::make_pair(m.filename().string(), std::move(*bytes));
    }
    return std::nullopt;
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::Resources::State);
