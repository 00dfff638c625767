// Drawing commands outside a camera: a scaled copy of one render texture, or of the screen, into
// another, queued for the running player's next frame.
#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"

namespace engine {

class Graphics {
public:
    // The copy runs before the next frame's cameras, so it holds the source as last drawn. A
    // single-channel target keeps the red channel.
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& target);
    // The copy is of the screen as the next frame draws it, UI included.
    static void BlitScreen(const std::shared_ptr<RenderTexture>& target);
};

} // namespace engine
