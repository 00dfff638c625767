// The board's fixed measures (tap area, nut pitch, tilt, longest bolt) and the twelve nut colours
// by colour id.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/render/Color.h"

namespace game {

struct CoreplayConst {
    static constexpr int32_t MODEL_MAX_CAPACITY_I = 8;
    static constexpr float MODEL_CLICK_AREA_HEIGHT_F = 538.0f;
    static constexpr float MODEL_CLICK_AREA_WIDTH_F = 200.0f;
    static constexpr float MODEL_ITEM_HEIGHT_F = 63.0f;
    static constexpr float MODEL_ROTATE_DEGREE_F = -30.0f;

    static constexpr std::array<std::string_view, 12> FillerMatColorTexts = {
        "#9D261C", "#C89A12", "#1F95CC", "#037825", "#898C9A", "#CF6303",
        "#4D3BBD", "#738F2D", "#FE60B3", "#8A5B44", "#82177B", "#E28CA6"};
    // The nut colour of each colour id, parsed once from the texts above.
    static const std::array<engine::Color, 12>& FillerMatColorList();
};

} // namespace game
