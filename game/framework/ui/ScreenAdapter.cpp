/*
 * Derives the canvas, camera, banner and cut-out values from one set of screen metrics. The small
 * helpers each compute one value from the metrics, and the constructor stores the results in const
 * members. Instance keeps one adapter in the seam state and measures the screen only if none is
 * there, so later changes of the window don't reach it.
 */
#include "game/framework/ui/ScreenAdapter.h"

#include "engine/core/SeamImpl.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace game {

namespace {

// Compares the scale each axis would need and fits to the smaller one; a tie counts as fitting by
// width.
bool FitsByWidth(const ScreenAdapter::ScreenMetrics& s) {
    return s.width / ScreenAdapter::DesignWidth <= s.height / ScreenAdapter::DesignHeight;
}

// Example: 1536 by 2048 is fitted by height, so the width is 1536 * (1920 / 2048) = 1440.
float CanvasWidthOf(const ScreenAdapter::ScreenMetrics& s) {
    return FitsByWidth(s) ? ScreenAdapter::DesignWidth : s.width * (ScreenAdapter::DesignHeight / s.height);
}

float CanvasHeightOf(const ScreenAdapter::ScreenMetrics& s) {
    return FitsByWidth(s) ? (ScreenAdapter::DesignWidth / s.width) * s.height : ScreenAdapter::DesignHeight;
}

// The larger axis scale over the smaller: 1080 by 2400 gives 1.25 / 1 = 1.25.
float AdaptAspectOf(const ScreenAdapter::ScreenMetrics& s) {
    const float byWidth = s.width / ScreenAdapter::DesignWidth;
    const float byHeight = s.height / ScreenAdapter::DesignHeight;
    return std::max(1.0f, FitsByWidth(s) ? byHeight / byWidth : byWidth / byHeight);
}

// 90 units on screens at least 1000 density-independent units high, else 50. A screen that
// reports no density counts as tall.
int32_t BannerDpOf(const ScreenAdapter::ScreenMetrics& s) {
    // Returns before the density is used as a divisor.
    if (s.dpi <= 0.0f) return 90;
    // Example: 2400 pixels at 420 dpi give 2400 / 131.25, about 18.3, hence 50; 2048 at 264 give
    // about 24.8, hence 90.
    return s.height / (s.dpi * 50.0f * 0.00625f) >= 20.0f ? 90 : 50;
}

// Canvas units per screen pixel, the same factor on both axes.
float KOf(const ScreenAdapter::ScreenMetrics& s) {
    return FitsByWidth(s) ? CanvasHeightOf(s) / s.height : ScreenAdapter::DesignHeight / s.height;
}

} // namespace

// The initialisers call the helpers on the argument instead of reading sibling members, so the
// order of the members doesn't matter. The top cut-out is the unsafe height less the bottom part.
ScreenAdapter::ScreenAdapter(const ScreenMetrics& screen)
    : ScreenWidth(screen.width), ScreenHeight(screen.height), ScreenDPI(screen.dpi),
      IsAdaptInWidth(FitsByWidth(screen)), CanvasWidth(CanvasWidthOf(screen)),
      CanvasHeight(CanvasHeightOf(screen)), CameraOrthographicSize(CanvasHeightOf(screen) * 0.5f / 100.0f),
      AdaptAspect(AdaptAspectOf(screen)), AdaptAspectScale(AdaptAspectOf(screen)),
      BannerDp(BannerDpOf(screen)),
      BannerHeight(KOf(screen) * (screen.dpi * 0.00625f * static_cast<float>(BannerDpOf(screen)))),
      SafeArea(screen.safeArea), BottomNotchHeight(0.0f, KOf(screen) * screen.safeArea.y),
      TopNotchHeight(0.0f, KOf(screen) * (screen.height - screen.safeArea.height) -
                               KOf(screen) * screen.safeArea.y) {}

ScreenAdapter& ScreenAdapter::Instance() {
    std::unique_ptr<ScreenAdapter>& adapter = engine::Seam<State>::Get().adapter;
    if (!adapter) adapter = std::make_unique<ScreenAdapter>(MeasureScreen());
    return *adapter;
}

ScreenAdapter::ScreenMetrics ScreenAdapter::MeasureScreen() {
    ScreenMetrics m;
    m.width = static_cast<float>(engine::Screen::width());
    m.height = static_cast<float>(engine::Screen::height());
    m.dpi = engine::Screen::dpi();
    // A safe area as large as the screen makes both cut-outs 0.
    m.safeArea = Rect{0.0f, 0.0f, m.width, m.height};
    return m;
}

glm::vec3 ScreenAdapter::GetAspectScale(float InWidth, float InHeight) const {
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    // The limit is the smallest positive float, so zero and negative sizes are turned away before
    // the division.
    if (InWidth < kTiny || InHeight < kTiny) return glm::vec3(0.0f);
    const float s = std::max(CanvasWidth / InWidth, CanvasHeight / InHeight);
    return glm::vec3(s);
}

glm::vec2 ScreenAdapter::ToCanvasPoint(const glm::vec2& screenPoint) const {
    return {screenPoint.x / ScreenWidth * CanvasWidth, screenPoint.y / ScreenHeight * CanvasHeight};
}

glm::vec2 ScreenAdapter::GetScreenPoint() const {
    const glm::vec3 pointer = engine::Input::mousePosition();
    return ToCanvasPoint({pointer.x, pointer.y});
}

} // namespace game

HEXISLE_SEAM(game::ScreenAdapter::State);
