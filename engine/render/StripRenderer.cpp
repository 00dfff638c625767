/*
 * Turns a list of world points into a camera-facing strip mesh and adds a draw per non-null
 * material. Width and colour are handed to the mesh builder as functions of the position along the
 * strip.
 */
#include "engine/render/StripRenderer.h"

#include <cmath>

#include "engine/render/LineMesh.h"

namespace engine {

StripRenderer::StripRenderer() {
    SetSharedMaterial(Material::Create("Particles/Unlit", "Default-Line"));
}

float StripRenderer::WidthAt(float t) const {
    const float w =
        widthCurve_.length() > 0 ? widthCurve_.Evaluate(t) : startWidth_ + (endWidth_ - startWidth_) * t;
    // The multiplier applies to the curve as well. Widths 0.6 and 0.2 with multiplier 2 give 0.8
    // at t = 0.5.
    return w * widthMultiplier_;
}

void StripRenderer::DrawStrip(const std::vector<glm::vec3>& points, const std::vector<float>& along,
                              bool loop, const DrawContext& ctx, std::vector<DrawCall>& out) {
    if (points.size() < 2) return;
    std::shared_ptr<Mesh> mesh = meshes_.Next();
    const LineStyle style{[this](float t) { return WidthAt(t); },
                          [this](float t) { return Color(colorGradient_.Evaluate(t)); }, loop};
    BuildLineMesh(*mesh, points, along, style, -ctx.cameraForward);
    // The points are already in world space, so the model matrix is the identity.
    for (const auto& m : sharedMaterials())
        if (m) out.push_back(MakeDraw(mesh, 0, m, glm::mat4(1.0f), ctx));
}

Bounds StripRenderer::PointBounds(const std::vector<glm::vec3>& points, float margin) {
    if (points.empty()) return {};
    // Starting inside out lets the first point set both corners. Points (0, 0, 0) and (2, 0, 0)
    // with margin 0.5 give centre (1, 0, 0) and half size (1.5, 0.5, 0.5).
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p - margin);
        hi = glm::max(hi, p + margin);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace engine
