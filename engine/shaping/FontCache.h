// The open font faces of a player, by file, face index and pixel size; SDL2_ttf is started with
// the first one and stopped with the player.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Player.h"
#include "engine/shaping/Font.h"

struct _TTF_Font;

namespace engine {

class FontCache final : public PlayerSystem {
public:
    explicit FontCache(Player& player);
    ~FontCache() override;

    static FontCache& Current();
    // The face at a pixel size, or null (logged once) when the file cannot be opened.
    _TTF_Font* Get(const FontFace& face, int32_t pixelSize);
    // Whether a face has a glyph for the character.
    bool Provides(const FontFace& face, char32_t ch);

private:
    std::map<std::tuple<std::string, int32_t, int32_t>, _TTF_Font*> fonts_;
    std::map<std::pair<std::string, int32_t>, bool> failed_;
    bool started_ = false;
};

} // namespace engine
