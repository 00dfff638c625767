/*
 * Picks the texture a soft mask is sampled with: the set mask texture, or else a 64 by 64 alpha
 * ramp that is built for the rect's size and kept until that size or the falloff changes.
 */
#include "engine/ui/SoftMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SoftMask::SetFalloff(float units) {
    falloff_ = std::max(0.0f, units);
    generated_.reset();
}

std::shared_ptr<const Texture> SoftMask::EffectiveTexture(const glm::vec2& rectSize) {
    if (texture_) return texture_;
    if (generated_ && generatedFor_ == rectSize) return generated_;
    // A small alpha ramp, stretched over the rect: opaque inside, fading over the falloff.
    constexpr int32_t n = 64;
    generated_ = std::make_shared<Texture2D>(n, n, "SoftMaskFade");
    for (int32_t y = 0; y < n; ++y) {
        for (int32_t x = 0; x < n; ++x) {
            const float px = (x + 0.5f) / n * rectSize.x, py = (y + 0.5f) / n * rectSize.y;
            const float edge = std::min(std::min(px, rectSize.x - px), std::min(py, rectSize.y - py));
            // With a falloff of 16, a texel centre 4 units from the nearest edge gets alpha 0.25.
            // A falloff of 0 gives 1 throughout and skips the division.
            const float a = falloff_ > 0.0f ? std::clamp(edge / falloff_, 0.0f, 1.0f) : 1.0f;
            generated_->SetPixel(x, y, Color(1, 1, 1, a));
        }
    }
    generatedFor_ = rectSize;
    return generated_;
}

} // namespace engine
