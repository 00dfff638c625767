// What lines and trails share: a width along the strip (start and end widths, or a curve, times a
// multiplier), a colour gradient along it, and drawing the strip for each camera with the
// renderer's materials.
#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/render/DynamicMeshes.h"
#include "engine/render/Renderer.h"

namespace engine {

class StripRenderer : public Renderer {
public:
    StripRenderer();

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    // With keys, the curve (over 0..1) replaces the start and end widths.
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    // The gradient's ends; setting one makes the gradient a two-colour one.
    Color startColor() const { return Color(colorGradient_.Evaluate(0.0f)); }
    void SetStartColor(const Color& c) {
        colorGradient_ = Gradient::TwoColor(c.ToVec4(), endColor().ToVec4());
    }
    Color endColor() const { return Color(colorGradient_.Evaluate(1.0f)); }
    void SetEndColor(const Color& c) {
        colorGradient_ = Gradient::TwoColor(startColor().ToVec4(), c.ToVec4());
    }

    float WidthAt(float t) const;

protected:
    // Draws a strip through world points; `along` as BuildLineMesh takes it.
    void DrawStrip(const std::vector<glm::vec3>& points, const std::vector<float>& along, bool loop,
                   const DrawContext& ctx, std::vector<DrawCall>& out);
    static Bounds PointBounds(const std::vector<glm::vec3>& points, float margin);

private:
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    AnimationCurve widthCurve_;
    Gradient colorGradient_;
    DynamicMeshes meshes_;
};

} // namespace engine
