// Fits the 1080 by 1920 portrait design to the real screen: the canvas size after fitting by width
// or height, the cameras' orthographic size, the banner height and the top and bottom cut-outs in
// canvas units. Measured once, at first use, and kept for the run.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

class ScreenAdapter {
public:
    // A rectangle in screen pixels, measured from the bottom-left corner.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    // What the adapter measures of the screen.
    struct ScreenMetrics {
        float width = 0.0f;
        float height = 0.0f;
        float dpi = 0.0f;
        Rect safeArea;
    };

    explicit ScreenAdapter(const ScreenMetrics& screen);

    // Made on first use from the engine's screen (its size, dots per inch and safe area).
    static ScreenAdapter& Instance();
    // The instance in use, in one object: a test puts one made from its own metrics in place, or
    // starts afresh, through engine::Seam<game::ScreenAdapter::State>.
    struct State {
        std::unique_ptr<ScreenAdapter> adapter;
    };
    // The engine's screen now; the whole window is safe on the desktop unless the platform says
    // otherwise.
    static ScreenMetrics MeasureScreen();

    static constexpr float DesignWidth = 1080.0f;
    static constexpr float DesignHeight = 1920.0f;
    static constexpr float CanvasScale = 0.01f;
    const glm::vec2 DesignResolution{DesignWidth, DesignHeight};

    const float ScreenWidth;
    const float ScreenHeight;
    const float ScreenDPI;
    const bool IsAdaptInWidth;
    const float CanvasWidth;
    const float CanvasHeight;
    const float CameraOrthographicSize;
    const float AdaptAspect;
    const glm::vec3 AdaptAspectScale;
    const int32_t BannerDp;
    const float BannerHeight;
    const Rect SafeArea;
    const glm::vec2 BottomNotchHeight;
    const glm::vec2 TopNotchHeight;

    // The uniform scale that makes a picture of that size cover the whole canvas; zero for a
    // size that is not positive.
    glm::vec3 GetAspectScale(float InWidth, float InHeight) const;
    // A point in screen pixels turned into canvas units.
    glm::vec2 ToCanvasPoint(const glm::vec2& screenPoint) const;
    // The pointer's position in canvas units.
    glm::vec2 GetScreenPoint() const;

private:
};

} // namespace game
