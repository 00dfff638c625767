/*
 * Converts the pixel height a text reports for a string into UI units, using the text's own ratio.
 */
#include "game/framework/ui/TextUtil.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace game {

float TextUtil::GetPreferredTextHeight(const engine::Text* Intext, std::string_view InStr) {
    if (Intext == nullptr) return 0.0f;
    const float pixelsPerUnit = Intext->pixelsPerUnit();
    // Written as a negated test so that NaN is refused too, before the division.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) return 0.0f;
    return Intext->PreferredPixelHeight(InStr) / pixelsPerUnit;
}

} // namespace game
