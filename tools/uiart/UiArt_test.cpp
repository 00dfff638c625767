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
    // The rounded corners blend into the clear: each corner's curve, about seventy pixels long,
    // leaves a band of pixels between clear and solid.
    int partial = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) partial += alpha(x, y) > 0 && alpha(x, y) < 255 ? 1 : 0;
    EXPECT_GE(partial, 40);
}

} // namespace
} // namespace tools
