// Asynchronous readback of a render texture's pixels: the request completes on a later frame, on
// the main thread, through its callback (never inside Request).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class AsyncGPUReadbackRequest {
public:
    bool done() const { return done_; }
    bool hasError() const { return hasError_; }
    int32_t width() const { return pixels_.width; }
    int32_t height() const { return pixels_.height; }
    // Rows from the bottom up, in the texture's readback layout (RGBA8, or one byte a pixel for
    // R8); empty until done.
    const std::vector<uint8_t>& GetData() const { return pixels_.rgba; }

private:
    friend class RenderSystem;
    friend class AsyncGPUReadback;
    bool done_ = false;
    bool hasError_ = false;
    PixelData pixels_;
};

class AsyncGPUReadback {
public:
    // Reads the texture as it is after this frame's rendering. Needs a running player.
    static std::shared_ptr<AsyncGPUReadbackRequest>
    Request(const std::shared_ptr<RenderTexture>& texture,
            Action<AsyncGPUReadbackRequest&> callback = nullptr);
};

} // namespace engine
