// Reads colours written as HTML does: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the
// common colour names ("red", "teal", ...), case-insensitive.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Color.h"

namespace game {

class HtmlColor {
public:
    // The colour, or empty for a text that is none of the forms above.
    static std::optional<engine::Color> TryParse(std::string_view text);
};

} // namespace game
