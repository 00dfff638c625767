/*
 * Opens fonts on demand and keeps them, one per file, face index and pixel size. The cache owns
 * the handles it returns, so callers must not close them, and they end with the cache.
 */
#include "engine/shaping/FontCache.h"

#include <SDL_ttf.h>

#include "engine/log/Log.h"

namespace engine {

FontCache::FontCache(Player& /*player*/) {
    started_ = TTF_Init() == 0;
}

FontCache::~FontCache() {
    // Fonts are closed before TTF_Quit, since they need the library still running.
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

FontCache& FontCache::Current() {
    return Player::Current()->System<FontCache>();
}

_TTF_Font* FontCache::Get(const FontFace& face, int32_t pixelSize) {
    if (!started_) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const auto key = std::make_tuple(face.path, face.index, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    // Failure is remembered per face, not per size, so a bad file is tried and logged once however
    // many sizes are asked for.
    if (!failed_[{face.path, face.index}]) {
        font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
        if (font == nullptr) {
            failed_[{face.path, face.index}] = true;
            Log::Error("Cannot open the font " + face.path + ": " + TTF_GetError());
        }
    }
    fonts_.emplace(key, font);
    return font;
}

bool FontCache::Provides(const FontFace& face, char32_t ch) {
    // Glyph coverage does not depend on the size; ask one size.
    TTF_Font* font = Get(face, 16);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch)) != 0;
}

} // namespace engine
