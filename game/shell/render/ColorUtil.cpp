/*
 * Turns colour text into a colour through HtmlColor, with white where parsing fails.
 */
#include "game/shell/render/ColorUtil.h"

#include "game/framework/ui/HtmlColor.h"

namespace game {

engine::Color ColorUtil::ParseColor(std::string_view colorStr) {
    return HtmlColor::TryParse(colorStr).value_or(engine::Color::white());
}

} // namespace game
