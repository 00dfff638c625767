// Off-screen colour targets cameras draw into and materials sample: size, colour format, MSAA
// samples and a depth buffer. Pixels come back through AsyncGPUReadback.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, ARGBHalf, Default = ARGB32, DefaultHDR = ARGBHalf };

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
    // Changes the size; the GPU copy is remade on the next frame.
    void SetSize(int32_t width, int32_t height);
    bool IsRenderTexture() const override { return true; }

private:
    RenderTextureFormat format_;
    int32_t depth_;
    int32_t antiAliasing_ = 1;
};

} // namespace engine
