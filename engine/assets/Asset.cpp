/*
 * Classifies asset files by extension and checks paths and bundle keys, working on the text alone
 * without touching the file system. The key check builds on the path check and narrows its
 * characters.
 */
#include "engine/assets/Asset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

std::string_view AssetKindForFile(std::string_view fileName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kinds{{
        {".png", "Texture2D"},
        {".wav", "AudioClip"},
        {".ogg", "AudioClip"},
        {".ttf", "Font"},
        {".otf", "Font"},
        {".ttc", "Font"},
        {".mesh", "Mesh"},
        {".mat", "Material"},
        {".anim", "AnimationClip"},
        {".asset", "ScriptableSettings"},
        {".prefab", "Prefab"},
        {".manifest", "AssetBundleManifest"},
        {".scene", "Prefab"},
    }};
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return "TextAsset";
    // A lower-cased copy, so "Hero.PNG" matches ".png".
    std::string ext(fileName.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [e, kind] : kinds)
        if (e == ext) return kind;
    return "TextAsset";
}

bool IsPlainRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/" the second pass
    // starts at 2, finds an empty segment and refuses the path.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsPlainBundleKey(std::string_view key) {
    if (!IsPlainRelativePath(key)) return false;
    // Explicit ranges keep the answer independent of the locale and refuse upper case, so
    // "UI/a.png" fails.
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
               c == '/';
    });
}

} // namespace engine
