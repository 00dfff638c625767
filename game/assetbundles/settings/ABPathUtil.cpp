/*
 * Turns bundle keys into file paths and manifest names, and manifest names back into keys. The
 * folders and the remembered names sit in one PathState, made on first use and kept until the seam
 * is reset. GetAssetBundleName and GetKey each record their result in both directions, so a pair
 * worked out by one is a plain lookup for the other. Neither checks the key; IsSafeKey and
 * IsSafeListKey do that and must be called separately for keys that come from data.
 */
#include "game/assetbundles/settings/ABPathUtil.h"

#include <map>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"

namespace game {
namespace {

struct PathState {
    std::string localPackage;
    std::string remotePackage;
    std::string persistentCache;
    std::string persistentSave;
    // Local and remote pairs are kept apart, because the same key can exist in both with different
    // names.
    std::map<std::string, std::string, std::less<>> localNames;
    std::map<std::string, std::string, std::less<>> remoteNames;
    std::map<std::string, std::string, std::less<>> localKeys;
    std::map<std::string, std::string, std::less<>> remoteKeys;
};

} // namespace

struct ABPathUtil::State {
    std::optional<PathState> state;
};

namespace {
std::optional<PathState>& Slot() {
    return engine::Seam<ABPathUtil::State>::Get().state;
}

// Reads the data folders once. If the application's paths change later, these folders keep their
// old values until the state is reset, while ManifestPath asks for the packed folder on each call.
PathState& Held() {
    auto& slot = Slot();
    if (!slot) {
        slot.emplace();
        const std::string& packed = engine::Application::streamingAssetsPath();
        const std::string& persistent = engine::Application::persistentDataPath();
        slot->localPackage = packed + "/" + ABPathUtil::abName;
        slot->remotePackage = packed + "/" + ABPathUtil::abRemoteName;
        slot->persistentCache = persistent + "/cache";
        slot->persistentSave = persistent + "/" + ABPathUtil::abRemoteName;
    }
    return *slot;
}

std::string FileName(std::string_view key) {
    return std::string(key) + "." + ABPathUtil::ASSETBUNDLE_VARIANT;
}

} // namespace

const std::string& ABPathUtil::LocalAssetsPackagePath() {
    return Held().localPackage;
}
const std::string& ABPathUtil::RemoteAssetsPackagePath() {
    return Held().remotePackage;
}
const std::string& ABPathUtil::RemoteAssetsPersistentCachePath() {
    return Held().persistentCache;
}
const std::string& ABPathUtil::RemoteAssetsPersistentSavePath() {
    return Held().persistentSave;
}

std::string ABPathUtil::ManifestPath() {
    return engine::Application::streamingAssetsPath() + "/" + ASSET_BUNDLE_MANIFEST;
}

std::string ABPathUtil::GetPersistentAssetBundleSavePath(std::string_view key) {
    return RemoteAssetsPersistentSavePath() + "/" + FileName(key);
}

std::string ABPathUtil::GetPersistentAssetBundleCachePath(std::string_view key) {
    return RemoteAssetsPersistentCachePath() + "/" + FileName(key);
}

std::string ABPathUtil::GetAssetBundleName(const std::string& key, bool isLocal) {
    PathState& s = Held();
    auto& names = isLocal ? s.localNames : s.remoteNames;
    if (auto it = names.find(key); it != names.end()) return it->second;
    std::string name = std::string(isLocal ? abName : abRemoteName) + "/" + FileName(key);
    names[key] = name;
    (isLocal ? s.localKeys : s.remoteKeys)[name] = key;
    return name;
}

std::string ABPathUtil::GetKey(const std::string& bundleName) {
    PathState& s = Held();
    // A name that does not begin with "local" is treated as remote.
    const bool isLocal = bundleName.rfind(abName, 0) == 0;
    auto& keys = isLocal ? s.localKeys : s.remoteKeys;
    if (auto it = keys.find(bundleName); it != keys.end()) return it->second;
    // The extra 1 is the slash, and the suffix of 3 is ".ab", so it has to change along with
    // ASSETBUNDLE_VARIANT. For "local/common/1config.ab", 23 characters, the prefix is 6 and the
    // key is the 14 characters from index 6, "common/1config".
    const size_t prefix = std::string_view(isLocal ? abName : abRemoteName).size() + 1;
    const size_t suffix = 3;
    // Stops the unsigned subtraction below from wrapping round, and returns before a too-short
    // name is remembered.
    if (bundleName.size() < prefix + suffix) return {};
    std::string key = bundleName.substr(prefix, bundleName.size() - prefix - suffix);
    keys[bundleName] = key;
    (isLocal ? s.localNames : s.remoteNames)[key] = bundleName;
    return key;
}

bool ABPathUtil::IsSafeKey(std::string_view key) {
    return engine::IsPlainBundleKey(key);
}

bool ABPathUtil::IsSafeListKey(std::string_view key) {
    const std::string suffix = std::string("/") + RemoteAssetListConfigName;
    // The size test must come first, as the subtractions after it would wrap on a shorter key. It
    // is strict so that "/RemoteAssetsList" with no module name is refused. For
    // "listlevels/RemoteAssetsList" the 17-character suffix is cut and "listlevels" is checked as
    // a plain key.
    return key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix &&
           IsSafeKey(key.substr(0, key.size() - suffix.size()));
}

} // namespace game

HEXISLE_SEAM(game::ABPathUtil::State);
