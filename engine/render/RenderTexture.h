// Off-screen colour targets cameras draw into and materials sample: size, colour format, MSAA
// samples and a depth buffer. Pixels come back through AsyncGPUReadback.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// R8 keeps one 8-bit channel (the red one of what is drawn or copied into it); Depth is a target
// that only its depth buffer matters for.
enum class RenderTextureFormat { ARGB32, ARGBHalf, R8, Depth, Default = ARGB32, DefaultHDR = ARGBHalf };

class RenderTexture final : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depthBits = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  std::string name = "RenderTexture");

    RenderTextureFormat format() const { return format_; }
    int32_t depth() const { return depth_; }
    // MSAA samples (1 = none); the texture is resolved before anything samples it.
    int32_t antiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int32_t samples);
    // Bytes a readback hands over per pixel: 1 for R8, 4 (RGBA8) otherwise.
    int32_t readbackBytesPerPixel() const { return format_ == RenderTextureFormat::R8 ? 1 : 4; }
    // Changes the size; the GPU copy is remade on the next frame.
    void SetSize(int32_t width, int32_t height);
    bool IsRenderTexture() const override { return true; }

private:
    RenderTextureFormat format_;
    int32_t depth_;
    int32_t antiAliasing_ = 1;
};

} // namespace engine
