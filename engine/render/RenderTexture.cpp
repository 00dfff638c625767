/*
 * Keeps a render texture's settings within what it accepts: sizes of at least 1 and sample counts
 * of 1, 2, 4 or 8.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depthBits, RenderTextureFormat format,
                             std::string name)
    : Texture(std::move(name), std::max(1, width), std::max(1, height)), format_(format), depth_(depthBits) {}

void RenderTexture::SetAntiAliasing(int32_t samples) {
    // Rounds down to an accepted count: 7 gives 4, and 0 or less gives 1.
    const int32_t allowed = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
    if (allowed == antiAliasing_) return;
    antiAliasing_ = allowed;
    Touch();
}

void RenderTexture::SetSize(int32_t width, int32_t height) {
    Resize(std::max(1, width), std::max(1, height));
}

} // namespace engine
