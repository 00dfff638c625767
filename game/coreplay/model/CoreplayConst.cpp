/*
 * Parses the twelve colour texts on the first call and keeps the list for later ones; a text that
 * fails to parse becomes white.
 */
#include "game/coreplay/model/CoreplayConst.h"

#include "game/framework/ui/HtmlColor.h"

namespace game {

const std::array<engine::Color, 12>& CoreplayConst::FillerMatColorList() {
    static const std::array<engine::Color, 12> colors = [] {
        std::array<engine::Color, 12> list{};
        for (size_t i = 0; i < list.size(); ++i)
            list[i] = HtmlColor::TryParse(FillerMatColorTexts[i]).value_or(engine::Color(1, 1, 1, 1));
        return list;
    }();
    return colors;
}

} // namespace game
