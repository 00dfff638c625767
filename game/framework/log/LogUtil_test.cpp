/*
 * Checks the exact text and level of logged lines, and the colour table behind the coloured ones.
 * Each logging test puts a LogCapture in place first, logs through LogUtil's public forms and then
 * compares the captured lines. The tests of info lines depend on the build, so one of two variants
 * is compiled. The last test needs no capture, since it calls ColorNameUtil directly.
 */
#include <gtest/gtest.h>

#include "game/framework/log/ColorNameUtil.h"
#include "game/framework/log/LogUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

TEST(LogUtilTest, ErrorLineCarriesTheTag) {
    testsupport::LogCapture log;
    LogUtil::LogError("Can not close a null UI.", LogModule::UIModule);
    const auto lines = log.Lines();
    // An assertion, not an expectation: with no line captured, lines[0] below would read past the
    // end.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "[UIModule]: Can not close a null UI.");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
}

// The lone "{" would be a malformed format and "{0}" a placeholder without an argument, so the
// text comes through unchanged only if it is passed as a value.
TEST(LogUtilTest, MessageBracesAreNotReadAsFormat) {
    testsupport::LogCapture log;
    LogUtil::LogWarning("value {0} and {", LogModule::AssetBundle);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "[AssetBundle]: value {0} and {");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
}

TEST(LogUtilTest, TagOutsideTheEnumerationIsItsNumber) {
    testsupport::LogCapture log;
    // 99 lies beyond the last enumerator, so the name lookup gives an empty view and the tag falls
    // back to the number.
    LogUtil::LogError("x", static_cast<LogModule>(99));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "[99]: x");
    EXPECT_EQ(LogUtil::GetTagString(LogModule::ToDo), "[ToDo]");
    EXPECT_EQ(LogUtil::GetTagString(LogModule::Pattern), "[Pattern]");
}

// Pins the composite format's own spellings: a bool is written "True", and F2 gives two decimals,
// so 1.5 becomes "1.50".
TEST(LogUtilTest, FormatFormsFillTheCallersFormat) {
    testsupport::LogCapture log;
    LogUtil::LogErrorFormat("Pool({0}) over {1}", LogModule::PoolModule, 9, 8);
    LogUtil::LogWarningFormat("{0} is {1}", LogModule::TimeMgr, std::string("flag"), true);
    LogUtil::LogWarningFormat("{0:F2} s", LogModule::TimeMgr, 1.5);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "[PoolModule]: Pool(9) over 8");
    EXPECT_EQ(lines[1].message, "[TimeMgr]: flag is True");
    EXPECT_EQ(lines[2].message, "[TimeMgr]: 1.50 s");
    // A malformed format is written as it is.
    log.Clear();
    LogUtil::LogErrorFormat("bad {0", LogModule::TimeMgr, 1);
    EXPECT_EQ(log.CountContaining("[TimeMgr]: bad {0"), 1);
}

// These forms have empty bodies in every build, unlike the info level, which hangs on a build
// switch.
TEST(LogUtilTest, EditorFormsWriteNothing) {
    testsupport::LogCapture log;
    LogUtil::LogInEditor("x", LogModule::Coreplay);
    LogUtil::LogFormatInEditor("{0}", LogModule::Coreplay, 1);
    EXPECT_TRUE(log.Lines().empty());
}

#ifdef NDEBUG
// Takes a build with NDEBUG to be one without LOG_CONSOLE; a release build that defines the switch
// would fail here.
TEST(LogUtilTest, InfoLinesVanishWithoutTheConsoleSwitch) {
    testsupport::LogCapture log;
    LogUtil::Log("x", LogModule::Coreplay);
    EXPECT_TRUE(log.Lines().empty());
}
#else
TEST(LogUtilTest, ColouredInfoLineWrapsTheTaggedMessage) {
    testsupport::LogCapture log;
    LogUtil::Log(ColorName::Red, "x", LogModule::Coreplay);
    LogUtil::LogColor(ColorNameUtil::ToColor(ColorName::LightPink), "y", LogModule::Theme);
    // Half of 255 is 127.5, which is expected to round up to 128, hex 80. The alpha of 0.2 leaves
    // no trace in the digits.
    LogUtil::LogFormat(glm::vec4(0.0f, 0.5f, 1.0f, 0.2f), "{0}-{1}", LogModule::Rate, 1, 2);
    // A null pointer literal has empty text, so the expected line ends right after the colon and
    // space.
    LogUtil::Log(nullptr, LogModule::Island);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].message, "<color=#FF0000>[Coreplay]: x</color>");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Log);
    EXPECT_EQ(lines[1].message, "<color=#FFB6C1>[Theme]: y</color>");
    EXPECT_EQ(lines[2].message, "<color=#0080FF>[Rate]: 1-2</color>");
    EXPECT_EQ(lines[3].message, "[Island]: ");
}
#endif

TEST(ColorNameUtilTest, TableRowsAndOutOfRange) {
    struct Case {
        ColorName name;
        const char* hex;
    };
    // The last two rows lie outside the named colours, one at the upper end and one below zero,
    // and both must give black.
    const Case cases[] = {{ColorName::Crimson, "#DC143C"},     {ColorName::LightPink, "#FFB6C1"},
                          {ColorName::DarkVoilet, "#9400D3"},  {ColorName::LightCyan, "#E1FFFF"},
                          {ColorName::SpringGreen, "#3CB371"}, {ColorName::OliveDrab, "#556B2F"},
                          {ColorName::Fuchsia, "#FF00FF"},     {ColorName::Black, "#000000"},
                          {ColorName::Default, "#000000"},     {static_cast<ColorName>(-1), "#000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(ColorNameUtil::ToHex(c.name), c.hex) << static_cast<int>(c.name);
    const glm::vec4 pink = ColorNameUtil::ToColor(ColorName::LightPink);
    EXPECT_FLOAT_EQ(pink.r, 1.0f);
    // The table's values are rounded to three decimals, yet still lead back to the right byte:
    // 0.714 * 255 is 182.07, hex B6, and 0.757 * 255 is 193.04, hex C1.
    EXPECT_FLOAT_EQ(pink.g, 0.714f);
    EXPECT_FLOAT_EQ(pink.b, 0.757f);
    EXPECT_FLOAT_EQ(pink.a, 1.0f);
    EXPECT_EQ(ColorNameUtil::ToColor(ColorName::Default), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(ColorNameUtil::ToColor(static_cast<ColorName>(500)), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // The digits of a coloured line agree with the table for every named colour.
    for (int i = 0; i < static_cast<int>(ColorName::Default); ++i) {
        // Default comes after the named colours, so it serves as the loop's bound and is itself
        // left out.
        const auto name = static_cast<ColorName>(i);
        EXPECT_EQ("#" + ColorNameUtil::HexDigits(ColorNameUtil::ToColor(name)), ColorNameUtil::ToHex(name))
            << i;
    }
}

} // namespace
} // namespace game
