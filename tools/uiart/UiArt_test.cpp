#include "tools/uiart/UiArt.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"

namespace tools {
namespace {

TEST(UiArtTest, TheShippedPicturesAreWhatTheTableDraws) {
    for (const UiSprite& sprite : UiArt::Sprites()) {
        const engine::PixelData drawn = UiArt::Render(sprite);
        for (const std::string& folder : sprite.folders) {
            SCOPED_TRACE(folder + "/" + sprite.name);
            engine::PixelData shipped;
            ASSERT_TRUE(engine::ScreenCapture::LoadPng(
                std::string(HEXISLE_SOURCE_DIR) + "/content/" + folder + "/" + sprite.name + ".png", shipped));
            EXPECT_EQ(shipped.width, drawn.width);
            EXPECT_EQ(shipped.height, drawn.height);
            EXPECT_TRUE(shipped.rgba == drawn.rgba);
        }
    }
}

TEST(UiArtTest, EdgesAreSmoothAndTheCornersClear) {
    const UiSprite& panel = UiArt::Sprites().front();
    const engine::PixelData p = UiArt::Render(panel);
    auto alpha = [&](int x, int y) { return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3]; };
    // The rounded corner leaves the corner pixel clear; the middle is solid.
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(p.width / 2, p.height / 2), 255);
    // Across the left edge at mid-height the alpha climbs through values between clear and solid.
    bool partial = false;
    for (int x = 0; x < 6; ++x) partial = partial || (alpha(x, p.height / 2) > 0 && alpha(x, p.height / 2) < 255);
    EXPECT_TRUE(partial);
}

} // namespace
} // namespace tools
