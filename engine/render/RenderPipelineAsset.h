// The render pipeline's settings: render scale, MSAA sample count, HDR, the camera opaque texture
// and the shadow normal bias. They change what the backend draws (scaled and multisampled
// intermediates, a half-float colour buffer, a copy of the opaque picture for transparent materials).
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

class RenderPipelineAsset {
public:
    float renderScale() const { return renderScale_; }
    void SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.1f, 2.0f); }
    // 1, 2, 4 or 8; other values round down to one of those.
    int32_t msaaSampleCount() const { return msaa_; }
    void SetMsaaSampleCount(int32_t samples) {
        msaa_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
    }
    bool supportsHDR() const { return hdr_; }
    void SetSupportsHDR(bool hdr) { hdr_ = hdr; }
    bool supportsCameraOpaqueTexture() const { return opaqueTexture_; }
    void SetSupportsCameraOpaqueTexture(bool on) { opaqueTexture_ = on; }
    // How far shadow lookups move along the surface normal, in texels; never negative.
    float shadowNormalBias() const { return shadowNormalBias_; }
    void SetShadowNormalBias(float bias) { shadowNormalBias_ = std::max(0.0f, bias); }

private:
    float renderScale_ = 1.0f;
    int32_t msaa_ = 1;
    bool hdr_ = false;
    bool opaqueTexture_ = false;
    float shadowNormalBias_ = 1.0f;
};

} // namespace engine
