#include "tools/uiart/UiArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"
#include "tools/uiart/UiIcons.h"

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

// Every icon any of the tools ships, as a picture of its own.
std::vector<UiSprite> IconSprites() {
    std::vector<UiSprite> icons;
    for (const UiIcon& icon : UiIcons::All()) icons.push_back({icon.name, 128, 128, icon.shapes, {}});
    return icons;
}

std::vector<const UiSprite*> Icons() {
    static const std::vector<UiSprite> icons = IconSprites();
    std::vector<const UiSprite*> out;
    for (const UiSprite& icon : icons) out.push_back(&icon);
    return out;
}

TEST(UiArtTest, EveryIconStaysInsideItsSquareWithSoftEdges) {
    const std::vector<const UiSprite*> icons = Icons();
    ASSERT_GE(icons.size(), 20u);
    for (const UiSprite* icon : icons) {
        SCOPED_TRACE(icon->name);
        const engine::PixelData p = UiArt::Render(*icon);
        auto alpha = [&](int x, int y) { return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3]; };
        // Nothing runs off the square: its outer ring of pixels is clear.
        for (int i = 0; i < p.width; ++i) {
            EXPECT_EQ(alpha(i, 0), 0);
            EXPECT_EQ(alpha(i, p.height - 1), 0);
            EXPECT_EQ(alpha(0, i), 0);
            EXPECT_EQ(alpha(p.width - 1, i), 0);
        }
        // The edges blend: a band of pixels between clear and solid, and a solid body.
        int partial = 0, solid = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                partial += alpha(x, y) > 0 && alpha(x, y) < 255 ? 1 : 0;
                solid += alpha(x, y) == 255 ? 1 : 0;
            }
        EXPECT_GE(partial, 150);
        EXPECT_GE(solid, 1200);
    }
}

TEST(UiArtTest, NoTwoIconsLookAlikeAtTheSmallScreensSize) {
    // At 540x960 a button's icon covers about 48 pixels: shrunk to that, any two icons differ in
    // a good part of their coverage, so no two buttons can be told apart only by their labels.
    constexpr int kSmall = 48;
    std::vector<std::pair<std::string, std::vector<float>>> shrunk;
    for (const UiSprite* icon : Icons()) {
        const engine::PixelData p = UiArt::Render(*icon);
        std::vector<float> cover(kSmall * kSmall, 0.0f);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                cover[(y * kSmall / p.height) * kSmall + x * kSmall / p.width] +=
                    p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] / 255.0f;
        const float cell = static_cast<float>(p.width * p.height) / (kSmall * kSmall);
        for (float& c : cover) c /= cell;
        shrunk.emplace_back(icon->name, std::move(cover));
    }
    for (size_t a = 0; a < shrunk.size(); ++a)
        for (size_t b = a + 1; b < shrunk.size(); ++b) {
            float differ = 0.0f, inked = 0.0f;
            for (size_t i = 0; i < shrunk[a].second.size(); ++i) {
                differ += std::fabs(shrunk[a].second[i] - shrunk[b].second[i]);
                inked += std::max(shrunk[a].second[i], shrunk[b].second[i]);
            }
            EXPECT_GT(differ / inked, 0.35f) << shrunk[a].first << " and " << shrunk[b].first;
        }
}

} // namespace
} // namespace tools
