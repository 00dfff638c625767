/*
 * Measures with a real face at 20 points and compares the table with its own advances instead of
 * fixed pixel widths. Further cases cover characters the table lacks, surrogate halves, and the
 * preferred text height helper, which is tried on a text box under a holder and a canvas.
 */
#include "game/framework/ui/FontWidthTable.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/framework/ui/TextUtil.h"

namespace game {
namespace {

using testsupport::LogCapture;

engine::FontFace Sans() {
    const auto& faces = engine::Font::Default()->faces();
    const auto it = std::find_if(faces.begin(), faces.end(), [](const engine::FontFace& f) {
        // The size check comes first because size() - 14 would wrap around for a path shorter than
        // the 14 characters of the file name.
        return f.path.size() >= 14 && f.path.compare(f.path.size() - 14, 14, "DejaVuSans.ttf") == 0;
    });
    // Falls back to the first face, so the list must not be empty.
    return it != faces.end() ? *it : faces.front();
}

class FontWidthTableTest : public ::testing::Test {
protected:
    engine::Player player_;
};

TEST_F(FontWidthTableTest, MeasuresByAdvancesAndCountsMissingCharactersAsTheWidest) {
    const FontWidthTable table(Sans(), 20);
    EXPECT_EQ(table.FontSize, 20.0f);
    ASSERT_TRUE(table.charWidthDict.count(u'A'));
    const float a = table.GetCharWidth(u'A');
    const float i = table.GetCharWidth(u'i');
    EXPECT_GT(a, i);
    EXPECT_GE(table.MaxOfWidth, a);
    EXPECT_GT(table.MaxOfHeight, 0.0f);
    EXPECT_FLOAT_EQ(table.CalcStrWidth("Ai"), a + i);
    EXPECT_EQ(table.CalcStrWidth(""), 0.0f);

    LogCapture log;
    // A private-use character the face lacks.
    EXPECT_EQ(table.GetCharWidth(u'\uE000'), table.MaxOfWidth);
    EXPECT_TRUE(log.Contains("[UIModule]: 3733:"));
    log.Clear();
    // The three bytes are U+E000 in UTF-8, a single UTF-16 unit, so one fallback width and one
    // error are expected.
    EXPECT_FLOAT_EQ(table.CalcStrWidth("A\xEE\x80\x80"), a + table.MaxOfWidth);
    EXPECT_EQ(log.CountContaining("5239:"), 1);
}

TEST_F(FontWidthTableTest, CharactersBeyondTheBasicPlaneAreNotKeptUnderAnotherCharacter) {
    // The face has U+1F600 but not U+F600: cut to 16 bits, the first would land on the second.
    const FontWidthTable table(Sans(), 20);
    EXPECT_EQ(table.charWidthDict.count(u'\uF600'), 0u);
    for (const auto& [unit, width] : table.charWidthDict)
        EXPECT_FALSE(unit >= 0xD800 && unit <= 0xDFFF) << static_cast<int>(unit);
    // Measured by units, the two halves of U+1F600 are both missing.
    LogCapture log;
    EXPECT_FLOAT_EQ(table.CalcStrWidth("\xF0\x9F\x98\x80"), 2 * table.MaxOfWidth);
    EXPECT_EQ(log.CountContaining("5239:"), 2);
}

TEST_F(FontWidthTableTest, PreferredHeightIsInUnitsAndZeroForABoxScaledToNothing) {
    engine::GameObject* canvasGo = engine::UIObjects::Create("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    engine::GameObject* holder = engine::UIObjects::Create("Holder", canvasGo->transform());
    engine::GameObject* box = engine::UIObjects::Create("Box", holder->transform());
    auto* text = box->AddComponent<engine::Text>();
    static_cast<engine::RectTransform*>(box->transform())->SetSizeDelta({200, 50});
    text->SetFontSize(20);
    // A null text component measures 0 instead of failing.
    EXPECT_EQ(TextUtil::GetPreferredTextHeight(nullptr, "x"), 0.0f);
    const float one = TextUtil::GetPreferredTextHeight(text, "one line");
    EXPECT_GT(one, 0.0f);
    const float three = TextUtil::GetPreferredTextHeight(text, "one\ntwo\nthree");
    // Three lines should be about three times as high as one; the tolerance of 1 leaves room for
    // rounding.
    EXPECT_NEAR(three, 3 * one, 1.0f);
    // The zero scale is set on the parent, not on the box, so the result must take inherited scale
    // into account.
    holder->transform()->SetLocalScale({0, 0, 0});
    EXPECT_EQ(TextUtil::GetPreferredTextHeight(text, "one line"), 0.0f);
}

} // namespace
} // namespace game
