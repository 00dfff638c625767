/*
 * Runs a table of texts through the parser, both valid forms and broken ones that must come out
 * white.
 */
#include "game/shell/render/ColorUtil.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ColorUtilTest, ReadsHexAndNamesAndGivesWhiteForAnythingElse) {
    struct Case {
        const char* text;
        engine::Color expected;
    };
    // The last two hex digits are alpha, 0x80 being 128; three digits are the short form, and
    // names ignore case. Without its hash, FF0000 is no colour.
    const Case cases[] = {
        {"#FF0000", engine::Color::red()},
        {"#00ff0080", engine::Color::FromBytes(0, 255, 0, 128)},
        {"#00f", engine::Color::blue()},
        {"red", engine::Color::red()},
        {"BLACK", engine::Color::black()},
        {"not a colour", engine::Color::white()},
        {"#12GG00", engine::Color::white()},
        {"", engine::Color::white()},
        {"FF0000", engine::Color::white()},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorUtil::ParseColor(c.text), c.expected) << c.text;
}

} // namespace
} // namespace game
