/*
 * Checks the values that ScreenAdapter derives from given metrics, then its picture scaling, and
 * finally the shared instance with its pointer conversion. Most tests build an adapter directly
 * and need no engine. Only the last one goes through the seam and a player, so it alone has shared
 * state to clear.
 */
#include "game/framework/ui/ScreenAdapter.h"

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace game {
namespace {

// One screen with the results expected of it. The rows fill the members by position, so the order
// here must match the table.
struct AdaptCase {
    const char* name;
    ScreenAdapter::ScreenMetrics screen;
    bool byWidth;
    float canvasWidth, canvasHeight, orthoSize, aspect;
    int32_t bannerDp;
    float bannerHeight, bottomNotch, topNotch;
};

// Holds no state: each case constructs its own adapter from the row.
class ScreenAdapterTable : public ::testing::TestWithParam<AdaptCase> {};

TEST_P(ScreenAdapterTable, DerivesEveryValueFromTheScreen) {
    const AdaptCase& c = GetParam();
    const ScreenAdapter a(c.screen);
    EXPECT_EQ(a.IsAdaptInWidth, c.byWidth);
    EXPECT_NEAR(a.CanvasWidth, c.canvasWidth, 1e-2f);
    EXPECT_NEAR(a.CanvasHeight, c.canvasHeight, 1e-2f);
    EXPECT_NEAR(a.CameraOrthographicSize, c.orthoSize, 1e-4f);
    EXPECT_NEAR(a.AdaptAspect, c.aspect, 1e-4f);
    // The vector repeats the aspect on all three axes.
    EXPECT_EQ(a.AdaptAspectScale, glm::vec3(a.AdaptAspect));
    EXPECT_EQ(a.BannerDp, c.bannerDp);
    EXPECT_NEAR(a.BannerHeight, c.bannerHeight, 1e-3f);
    // SafeAdaptHandler adds these vectors to sizes and positions whole, so a nonzero x would shift
    // its rectangles sideways.
    EXPECT_EQ(a.BottomNotchHeight.x, 0.0f);
    EXPECT_EQ(a.TopNotchHeight.x, 0.0f);
    EXPECT_NEAR(a.BottomNotchHeight.y, c.bottomNotch, 1e-3f);
    EXPECT_NEAR(a.TopNotchHeight.y, c.topNotch, 1e-3f);
    EXPECT_FLOAT_EQ(a.CanvasScale, 0.01f);
    EXPECT_EQ(a.DesignResolution, glm::vec2(1080.0f, 1920.0f));
}

// Worked rows: DesignRatio has 1.5 canvas units per pixel, and 50 banner units at 320 dpi are 100
// pixels, hence 150. TabletCutOuts has 1920 / 2048 = 0.9375 units per pixel, so 40 pixels at the
// bottom give 37.5, and the other 40 of the 80 unsafe pixels give the same at the top. Wider needs
// scales of 1.7778 and 0.5625, whose ratio is 3.1605. WiderNoDpiCutOut turns 40 pixels at the top
// into 48, while its zero density makes the banner height 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAdapterTable,
    ::testing::Values(
        // The design's own aspect: exactly the design canvas.
        AdaptCase{
            "DesignRatio", {720, 1280, 320, {0, 0, 720, 1280}}, true, 1080, 1920, 9.6f, 1.0f, 50, 150, 0, 0},
        AdaptCase{"DesignRatioCutOuts",
                  {1080, 1920, 420, {0, 60, 1080, 1780}},
                  true,
                  1080,
                  1920,
                  9.6f,
                  1.0f,
                  50,
                  131.25f,
                  60,
                  80},
        // Taller phones: fitted by width, the canvas grows in height.
        AdaptCase{
            "Taller", {1080, 2400, 420, {0, 0, 1080, 2400}}, true, 1080, 2400, 12, 1.25f, 50, 131.25f, 0, 0},
        AdaptCase{"TallerTopCutOut",
                  {1080, 2400, 420, {0, 0, 1080, 2320}},
                  true,
                  1080,
                  2400,
                  12,
                  1.25f,
                  50,
                  131.25f,
                  0,
                  80},
        AdaptCase{"TallerBothCutOuts",
                  {1440, 3200, 560, {0, 96, 1440, 2984}},
                  true,
                  1080,
                  2400,
                  12,
                  1.25f,
                  50,
                  131.25f,
                  72,
                  90},
        // A tablet: wider than the design, fitted by height.
        AdaptCase{"Tablet",
                  {1536, 2048, 264, {0, 0, 1536, 2048}},
                  false,
                  1440,
                  1920,
                  9.6f,
                  4.0f / 3.0f,
                  90,
                  139.21875f,
                  0,
                  0},
        AdaptCase{"TabletCutOuts",
                  {1536, 2048, 264, {0, 40, 1536, 1968}},
                  false,
                  1440,
                  1920,
                  9.6f,
                  4.0f / 3.0f,
                  90,
                  139.21875f,
                  37.5f,
                  37.5f},
        // A landscape desktop window: far wider, fitted by height.
        AdaptCase{"Wider",
                  {1920, 1080, 96, {0, 0, 1920, 1080}},
                  false,
                  3413.333f,
                  1920,
                  9.6f,
                  3.160494f,
                  90,
                  96,
                  0,
                  0},
        // A screen without a reported density: the tall banner and no banner height.
        AdaptCase{"WiderNoDpiCutOut",
                  {1200, 1600, 0, {0, 0, 1200, 1560}},
                  false,
                  1440,
                  1920,
                  9.6f,
                  4.0f / 3.0f,
                  90,
                  0,
                  0,
                  48}),
    [](const ::testing::TestParamInfo<AdaptCase>& info) { return std::string(info.param.name); });

// A size that is zero or negative on either axis gives a zero scale instead of a division by zero
// or a flipped picture.
TEST(ScreenAdapterAspectScale, CoversTheCanvasAndRefusesEmptySizes) {
    const ScreenAdapter a({1080, 2400, 420, {0, 0, 1080, 2400}});
    EXPECT_EQ(a.GetAspectScale(0, 100), glm::vec3(0.0f));
    EXPECT_EQ(a.GetAspectScale(100, 0), glm::vec3(0.0f));
    EXPECT_EQ(a.GetAspectScale(-5, 100), glm::vec3(0.0f));
    // The canvas is 1080 by 2400, so the axes ask for 1 and 1.25; the larger wins, and the picture
    // covers the height while overlapping the sides.
    const glm::vec3 s = a.GetAspectScale(1080, 1920);
    EXPECT_FLOAT_EQ(s.x, 1.25f);
    EXPECT_EQ(s, glm::vec3(s.x));
}

TEST(ScreenAdapterInstance, IsMadeOnceFromTheScreenItWasGiven) {
    // Put in place before the first call to Instance, which then returns this adapter without
    // measuring the real screen.
    engine::Seam<ScreenAdapter::State>::Get().adapter =
        std::make_unique<ScreenAdapter>(ScreenAdapter::ScreenMetrics{1536, 2048, 264, {0, 0, 1536, 2048}});
    ScreenAdapter& first = ScreenAdapter::Instance();
    EXPECT_FALSE(first.IsAdaptInWidth);
    // Compares addresses: a second call must give the same object, not an equal one.
    EXPECT_EQ(&first, &ScreenAdapter::Instance());
    // The middle of the screen maps to the middle of the 1440 by 1920 canvas.
    EXPECT_EQ(first.ToCanvasPoint({768, 1024}), glm::vec2(720, 960));
    engine::Player player;
    player.System<engine::InputSystem>();
    // Reported before the step and read after it; at 0.9375 units per pixel, (384, 512) becomes
    // (360, 480).
    engine::Input::ReportMousePosition({384, 512});
    player.Step(1.0 / 60.0);
    EXPECT_EQ(first.GetScreenPoint(), glm::vec2(360, 480));
    // Clears the pointer position and the adapter, so neither carries over into tests that run
    // later in the same process.
    engine::Seam<engine::Input::State>::Reset();
    engine::Seam<ScreenAdapter::State>::Reset();
}

} // namespace
} // namespace game
