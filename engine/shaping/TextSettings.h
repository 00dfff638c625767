// How a text is laid out: size, style, alignment, wrapping and overflow, best fit, line spacing,
// rich colour tags.
#pragma once

#include <cstdint>

#include "engine/render/Color.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int32_t minSize = 10;
    int32_t maxSize = 40;
    float lineSpacing = 1.0f;
    bool richText = true;
    Color color = Color::white();
    // Pixels per layout unit (the canvas's scale), so text is drawn sharp at its screen size.
    float pixelsPerUnit = 1.0f;
    // Record where each character was drawn (for a text field's caret and selection).
    bool trackCharacters = false;
};

} // namespace engine
