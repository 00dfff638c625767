// Colour changes of UI images: a new alpha (0 to 1, or 0 to 255), a colour from an HTML colour
// text, and colours from 8-bit channels. An absent image is ignored.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace game {

class ImageColorUtil {
public:
    static constexpr float DIVIDE_BY_255_F = 0.003921569f;

    static void UpdateAlpha(engine::Image* InImg, float InAlpha);
    static void UpdateAlpha(engine::Image* InImg, int32_t InAlpha);
    // A text the colour parser refuses changes nothing.
    static void UpdateColor(engine::Image* InImg, std::string_view InHtmlString);
    static engine::Color Convert(int32_t InR, int32_t InG, int32_t InB, int32_t InA);
};

} // namespace game
