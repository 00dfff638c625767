/*
 * Works out how many pixels one canvas unit covers and passes that to the root canvas on the same
 * object. Apply measures the camera's viewport for a camera canvas and the whole screen otherwise.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScale(const glm::vec2& screen) const {
    switch (mode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: {
        // A screen that reports no dpi counts as 96, which gives scale 1.
        const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 96.0f;
        return dpi / 96.0f;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float w = screen.x / reference_.x, h = screen.y / reference_.y;
    switch (match_) {
    case ScreenMatchMode::Expand:
        // For a 1080 x 960 screen and a 1080 x 1920 reference, w is 1 and h is 0.5. Expand takes
        // 0.5, so the whole reference fits; Shrink takes 1.
        return std::min(w, h);
    case ScreenMatchMode::Shrink:
        return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space keeps the result the same whichever way the screen is off.
    const float t = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // The same screen with t = 0.5 gives 2^-0.5, about 0.707.
    return std::pow(2.0f, std::log2(w) * (1.0f - t) + std::log2(h) * t);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isRootCanvas()) return;
    glm::vec2 screen(Screen::width(), Screen::height());
    if (canvas->renderMode() == RenderMode::ScreenSpaceCamera && canvas->worldCamera() != nullptr) {
        const glm::ivec4 r = canvas->worldCamera()->pixelRect();
        screen = {r.z, r.w};
    }
    canvas->SetScaleFactor(ComputeScale(screen));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

} // namespace engine
