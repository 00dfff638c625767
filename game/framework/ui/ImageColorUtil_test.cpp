/*
 * Tests alpha and colour changes on one image, the HTML colour parser on its own, and the
 * conversion from 8-bit channels. The parser cases are a parameterized suite pairing a text with
 * the colour it must give; refused texts go through UpdateColor, where the image must keep its
 * colour.
 */
#include "game/framework/ui/ImageColorUtil.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/ui/UIObjects.h"
#include "game/framework/ui/HtmlColor.h"

namespace game {
namespace {

class ImageColorUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = engine::UIObjects::Create("Shadow")->AddComponent<engine::Image>();
        // Four different channel values, so a write to the wrong channel would show.
        image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    }
    engine::Player player;
    engine::Image* image = nullptr;
};

TEST_F(ImageColorUtilTest, AlphaChangesAloneInEitherScale) {
    ImageColorUtil::UpdateAlpha(image, 0.7f);
    EXPECT_FLOAT_EQ(image->color().a, 0.7f);
    EXPECT_FLOAT_EQ(image->color().g, 0.4f);
    // An int literal picks the 0 to 255 overload, so 255 means full alpha here.
    ImageColorUtil::UpdateAlpha(image, 255);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-6f);
    ImageColorUtil::UpdateAlpha(image, 0);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    ImageColorUtil::UpdateAlpha(nullptr, 0.5f);
    ImageColorUtil::UpdateAlpha(nullptr, 128);
}

TEST_F(ImageColorUtilTest, HtmlColoursReplaceTheColourAndBadOnesChangeNothing) {
    ImageColorUtil::UpdateColor(image, "#FF800080");
    EXPECT_NEAR(image->color().r, 1.0f, 1e-6f);
    EXPECT_NEAR(image->color().g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(image->color().a, 128 / 255.0f, 1e-6f);
    const engine::Color before = image->color();
    // In turn: no '#', five digits, a letter past F, an empty text, an unknown name, and a '#'
    // without digits.
    for (const char* bad : {"FF8000", "#12345", "#GG0000", "", "reddish", "#"}) {
        ImageColorUtil::UpdateColor(image, bad);
        EXPECT_EQ(image->color().ToVec4(), before.ToVec4()) << bad;
    }
    ImageColorUtil::UpdateColor(nullptr, "#FFFFFF");
}

struct HtmlCase {
    const char* text;
    engine::Color color;
};

class HtmlColorForms : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlColorForms, ReadEveryForm) {
    const std::optional<engine::Color> c = HtmlColor::TryParse(GetParam().text);
    // Stops the case here, before the lines below read an empty optional.
    ASSERT_TRUE(c) << GetParam().text;
    EXPECT_NEAR(c->r, GetParam().color.r, 1e-6f);
    EXPECT_NEAR(c->g, GetParam().color.g, 1e-6f);
    EXPECT_NEAR(c->b, GetParam().color.b, 1e-6f);
    EXPECT_NEAR(c->a, GetParam().color.a, 1e-6f);
}

// Covers 3, 4, 6 and 8 digits, hex in both cases, and names. In "#f808" the last digit is alpha, 8
// * 17 = 136.
INSTANTIATE_TEST_SUITE_P(Forms, HtmlColorForms,
                         ::testing::Values(HtmlCase{"#F80", engine::Color::FromBytes(255, 136, 0)},
                                           HtmlCase{"#f808", engine::Color::FromBytes(255, 136, 0, 136)},
                                           HtmlCase{"#00FF7f", engine::Color::FromBytes(0, 255, 127)},
                                           HtmlCase{"#0000FF40", engine::Color::FromBytes(0, 0, 255, 64)},
                                           HtmlCase{"Teal", engine::Color::FromBytes(0, 128, 128)},
                                           HtmlCase{"grey", engine::Color::FromBytes(128, 128, 128)}));

TEST(ImageColorUtilConvert, ScalesEachChannelBy255) {
    // 51 is a fifth of 255, hence 0.2 for blue.
    const engine::Color c = ImageColorUtil::Convert(255, 0, 51, 255);
    EXPECT_NEAR(c.r, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_NEAR(c.b, 0.2f, 1e-6f);
    EXPECT_NEAR(c.a, 1.0f, 1e-6f);
}

} // namespace
} // namespace game
