// The height a text needs in a UI text box at the box's width, in the UI's units.
#pragma once

#include <string_view>

namespace engine {
class Text;
}

namespace game {

class TextUtil {
public:
    // 0 for no box, or a box drawn at no pixels per unit (scaled to nothing).
    static float GetPreferredTextHeight(const engine::Text* Intext, std::string_view InStr);
};

} // namespace game
