// A render feature that draws the opaque objects of the chosen layers depth-only into the global
// texture "_CustomDepthTexture", at the island's render scale, for every camera it serves.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace game {

enum class RenderPassEvent : int32_t { AfterRenderingPrePasses = 150 };

class CustomDepthPass {
public:
    static constexpr const char* TEXTURE_NAME = "_CustomDepthTexture";
    static constexpr const char* SHADER_TAG = "DepthOnly";
    // The opaque render-queue range the filter keeps.
    static constexpr int32_t OPAQUE_QUEUE_MIN = 0;
    static constexpr int32_t OPAQUE_QUEUE_MAX = 2500;

    CustomDepthPass(int32_t InLayerMask, int32_t InWidth, int32_t InHeight);

    // The frame's texture size: the screen size times the island scale, truncated to whole pixels.
    void Configure(float InScale);
    // The depth-only pass of the camera's opaque draws that pass the filter.
    engine::RenderPass Execute(const engine::RenderPass& InCameraPass) const;
    void Cleanup();

    int32_t resolutionWidth = 512;
    int32_t resolutionHeight = 512;
    float scale = 1.0f;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingPrePasses;
    int32_t layerMask;
    const std::shared_ptr<engine::RenderTexture>& texture() const { return texture_; }

private:
    std::shared_ptr<engine::RenderTexture> texture_;
};

class CustomDepthFeature final : public engine::RenderFeature {
public:
    struct FeatureSettings {
        int32_t layerMask = -1;
        RenderPassEvent passEvent = RenderPassEvent::AfterRenderingPrePasses;
    };

    FeatureSettings settings;

    // Builds the pass with the layer mask and the screen's size in pixels.
    void Create();
    void AddRenderPasses(const engine::Camera& camera, const engine::RenderPass& cameraPass,
                         std::vector<engine::RenderPass>& out) override;
    void FrameCleanup() override;
    CustomDepthPass* pass() const { return pass_.get(); }

private:
    std::unique_ptr<CustomDepthPass> pass_;
};

} // namespace game
