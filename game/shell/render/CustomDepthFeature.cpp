/*
 * Copies a camera pass's opaque draws into a depth-only pass and publishes the resulting texture
 * under a global shader name. Create builds the pass object from the settings; AddRenderPasses
 * then calls Configure before Execute, because Execute reads the texture that Configure makes.
 * FrameCleanup clears the global slot, while the pass keeps the texture for the next frame.
 */
#include "game/shell/render/CustomDepthFeature.h"

#include "engine/core/Application.h"
#include "engine/render/Shader.h"
#include "game/shell/render/CameraRenderMgr.h"

namespace game {

CustomDepthPass::CustomDepthPass(int32_t InLayerMask, int32_t InWidth, int32_t InHeight)
    : resolutionWidth(InWidth), resolutionHeight(InHeight), layerMask(InLayerMask) {}

void CustomDepthPass::Configure(float InScale) {
    scale = InScale;
    // Both products are cut toward zero: a side of 270 pixels at scale 0.75 gives 202.5, hence
    // 202.
    const auto width = static_cast<int32_t>(static_cast<float>(resolutionWidth) * scale);
    const auto height = static_cast<int32_t>(static_cast<float>(resolutionHeight) * scale);
    // One texture held across frames and resized when the scale moves stands for the frame's
    // temporary one; it is let go from the global slot at the end of each frame.
    if (!texture_)
        texture_ = std::make_shared<engine::RenderTexture>(width, height, 32, engine::RenderTextureFormat::Depth,
                                                           TEXTURE_NAME);
    else if (texture_->width() != width || texture_->height() != height)
        texture_->SetSize(width, height);
    engine::Shader::SetGlobalTexture(TEXTURE_NAME, texture_);
}

engine::RenderPass CustomDepthPass::Execute(const engine::RenderPass& InCameraPass) const {
    engine::RenderPass pass;
    pass.name = std::string(SHADER_TAG) + " " + InCameraPass.name;
    pass.target = texture_;
    pass.viewport = {0, 0, texture_->width(), texture_->height()};
    pass.clearDepth = true;
    pass.depthOnly = true;
    pass.view = InCameraPass.view;
    pass.projection = InCameraPass.projection;
    pass.cameraPosition = InCameraPass.cameraPosition;
    // The opaque draws are taken to come first in the list; the second bound covers an opaqueCount
    // larger than the list.
    for (size_t i = 0; i < InCameraPass.opaqueCount && i < InCameraPass.draws.size(); ++i) {
        const engine::DrawCall& draw = InCameraPass.draws[i];
        // A draw without a material counts as queue 0, which lies inside the kept range.
        const int32_t queue = draw.material ? draw.material->renderQueue() : 0;
        if (draw.ui || queue < OPAQUE_QUEUE_MIN || queue > OPAQUE_QUEUE_MAX) continue;
        // The range test must precede the shift, since shifting a 32-bit value by a negative count
        // or by 32 or more is undefined. Mask 5 keeps layers 0 and 2.
        if (draw.layer < 0 || draw.layer > 31 || (layerMask & (1 << draw.layer)) == 0) continue;
        pass.draws.push_back(draw);
    }
    pass.opaqueCount = pass.draws.size();
    return pass;
}

void CustomDepthPass::Cleanup() {
    engine::Shader::SetGlobalTexture(TEXTURE_NAME, nullptr);
}

void CustomDepthFeature::Create() {
    // The screen size is read here and not per frame; Configure scales the stored figures.
    pass_ = std::make_unique<CustomDepthPass>(settings.layerMask, engine::Screen::width(), engine::Screen::height());
    pass_->renderPassEvent = settings.passEvent;
}

void CustomDepthFeature::AddRenderPasses(const engine::Camera& /*camera*/, const engine::RenderPass& cameraPass,
                                         std::vector<engine::RenderPass>& out) {
    if (!pass_) return;
    pass_->Configure(CameraRenderMgr::Instance().ISLAND_RENDER_SCALE);
    out.push_back(pass_->Execute(cameraPass));
}

void CustomDepthFeature::FrameCleanup() {
    if (pass_) pass_->Cleanup();
}

} // namespace game
