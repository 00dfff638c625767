// The interface between the renderer and a graphics API: execute a frame, read the screen back,
// and read render textures back asynchronously.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"

namespace engine {

struct PixelData {
    int32_t width = 0;
    int32_t height = 0;
    // RGBA8, rows from the bottom up.
    std::vector<uint8_t> rgba;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual void Execute(const RenderFrame& frame) = 0;
    // The last frame's screen; false when there is none.
    virtual bool ReadScreen(PixelData& out) = 0;
    // Starts copying a render texture's pixels; Poll says when they are there.
    virtual uint64_t BeginReadback(const std::shared_ptr<RenderTexture>& texture) = 0;
    // True once the readback has finished (out holds the pixels, or error is set).
    virtual bool PollReadback(uint64_t ticket, PixelData& out, bool& error) = 0;
    // Shows the last frame in the window, where there is one.
    virtual void Present() {}
    // Compiles every built-in program not compiled yet, so no first draw stalls on it; returns
    // how many it compiled. Backends without programs compile nothing.
    virtual int32_t WarmUpShaders() { return 0; }
    // Makes the GPU copy of a texture now rather than at its first draw.
    virtual void WarmUpTexture(const std::shared_ptr<const Texture>& /*texture*/) {}
};

} // namespace engine
