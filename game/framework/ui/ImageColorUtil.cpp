/*
 * Replaces an image's alpha or its whole colour; values from 0 to 255 are brought to 0 to 1 by one
 * shared factor.
 */
#include "game/framework/ui/ImageColorUtil.h"

#include "game/framework/ui/HtmlColor.h"

namespace game {

void ImageColorUtil::UpdateAlpha(engine::Image* InImg, float InAlpha) {
    if (InImg == nullptr) return;
    InImg->SetColor(InImg->color().WithAlpha(InAlpha));
}

void ImageColorUtil::UpdateAlpha(engine::Image* InImg, int32_t InAlpha) {
    // The cast to float selects the other overload, which also handles null; 128 becomes about
    // 0.502.
    UpdateAlpha(InImg, static_cast<float>(InAlpha) * DIVIDE_BY_255_F);
}

void ImageColorUtil::UpdateColor(engine::Image* InImg, std::string_view InHtmlString) {
    if (InImg == nullptr) return;
    if (const std::optional<engine::Color> color = HtmlColor::TryParse(InHtmlString)) InImg->SetColor(*color);
}

engine::Color ImageColorUtil::Convert(int32_t InR, int32_t InG, int32_t InB, int32_t InA) {
    return {static_cast<float>(InR) * DIVIDE_BY_255_F, static_cast<float>(InG) * DIVIDE_BY_255_F,
            static_cast<float>(InB) * DIVIDE_BY_255_F, static_cast<float>(InA) * DIVIDE_BY_255_F};
}

} // namespace game
