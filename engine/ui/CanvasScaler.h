// Scales a root canvas from its design resolution to the screen: constant pixel size, or scale with
// the screen matching width, height or a blend of both (or expanding / shrinking to fit).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; }
    const glm::vec2& referenceResolution() const { return reference_; }
    void SetReferenceResolution(const glm::vec2& r) { reference_ = r; }
    ScreenMatchMode screenMatchMode() const { return match_; }
    void SetScreenMatchMode(ScreenMatchMode m) { match_ = m; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The scale for a screen of this size.
    float ComputeScale(const glm::vec2& screen) const;
    // Sets the canvas's scale factor for the current screen (or its camera's viewport).
    void Apply();
    const char* TypeName() const override { return "CanvasScaler"; }

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    glm::vec2 reference_{800.0f, 600.0f};
    ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

} // namespace engine
