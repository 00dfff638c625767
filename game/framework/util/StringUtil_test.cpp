/*
 * Checks the string helpers and the email format check with fixed inputs and exact results. The
 * split tests also read the captured log, clearing it between groups so that each error count
 * covers only the calls since the last clear. The random test swaps in a seeded generator and
 * resets it afterwards.
 */
#include "game/framework/util/StringUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/util/EmailUtil.h"
#include "engine/random/SystemRandom.h"
#include "game/framework/util/RandomUtil.h"

namespace game {
namespace {

using testsupport::LogCapture;

// The cases sit on both sides of the 102400 limit. INT64_MAX is divided five times, from 2^63 - 1
// down to 8191, which ends at PB.
TEST(StringUtil, SizeTextsMoveUpOnlyPastAHundredOfAUnit) {
    const struct {
        int64_t bytes;
        std::string text;
    } cases[] = {
        {0, "0  Bytes"},           {102400, "102400  Bytes"}, {102401, "100  KB"},
        {1048576, "1024  KB"},     {157286400, "150  MB"},    {-5, "-5  Bytes"},
        {INT64_MAX, "8191  PB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::ConvertToSizeStr(c.bytes), c.text) << c.bytes;
}

TEST(StringUtil, SplitsKeepWhatParsesAndLogEveryBadPiece) {
    LogCapture log;
    // The empty middle piece is no integer, so it costs one error and adds no value.
    EXPECT_EQ(StringUtil::SplitStringToIntList("1,,2", ','), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(
        "[UIModule]: The string has incorrect format, which one you want convert to <int array>; string: 1,,2, "
        "value: 0, split: ,"));
    log.Clear();
    // Two errors: x is not a number, and 99999999999 does not fit in int32_t.
    EXPECT_EQ(StringUtil::SplitStringToIntList("7;x;-3;99999999999", ';'), (std::vector<int32_t>{7, -3}));
    EXPECT_EQ(log.Errors(), 2);
    log.Clear();
    EXPECT_EQ(StringUtil::SplitStringToFloatList("1.5|-2|abc|3e2", '|'), (std::vector<float>{1.5f, -2.0f, 300.0f}));
    EXPECT_TRUE(log.Contains("<float array>; string: 1.5|-2|abc|3e2, value: 0, split: |"));
    log.Clear();
    EXPECT_EQ(StringUtil::SplitStringToBoolList("true,FALSE,True,yes", ','), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(log.Contains("<bool array>; string: true,FALSE,True,yes, value: False, split: ,"));
    EXPECT_EQ(StringUtil::SplitStringToStringList("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));

    log.Clear();
    // "3" has one part instead of two and "4:x" has a bad second number, so only the first pair
    // remains.
    EXPECT_EQ(StringUtil::SplitStringToVec2Int("1:2;3;4:x", ';', ':'), (std::vector<glm::ivec2>{{1, 2}}));
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("<Vector2Int array>; string: 1:2;3;4:x, split: ;, valueSplit: :"));
}

TEST(StringUtil, CaseConversionsWalkUnitByUnit) {
    EXPECT_EQ(StringUtil::ConvertCamelStringToUnderLineString("HelloWorld", '_'), "hello_world");
    EXPECT_EQ(StringUtil::ConvertCamelStringToUnderLineString("myURL", '_'), "my_url");
    // À follows a small letter and gets the separator; V follows a capital and gets none. The
    // accented letters show that case is handled beyond ASCII.
    EXPECT_EQ(StringUtil::ConvertCamelStringToUnderLineString("ÉtéÀVenir", '-'), "été-àvenir");
    EXPECT_EQ(StringUtil::ConvertUnderLineStringToCamelString("hello_world", '_'), "helloWorld");
    EXPECT_EQ(StringUtil::ConvertUnderLineStringToCamelString("_hello", '_'), "Hello");
    EXPECT_EQ(StringUtil::ConvertUnderLineStringToCamelString("über_ärger", '_'), "überÄrger");
}

TEST(StringUtil, RandomTextsSpacesPalindromesAndJoins) {
    // Eight draws of the shared generator, one per character.
    const auto seeded = [] {
        auto state = std::make_unique<RandomUtil::State>();
        state->generator = std::make_unique<engine::SystemRandom>(42);
        engine::Seam<RandomUtil::State>::Replace(std::move(state));
    };
    seeded();
    std::string expected;
    for (int i = 0; i < 8; ++i)
        expected += StringUtil::CHAR_POOL_S[static_cast<size_t>(RandomUtil::RandomDraw(62))];
    // One more draw after the eight records where the generator stands. The same draw after
    // GetRandString must match, which proves that it used eight draws, no more and no fewer.
    const int32_t after = RandomUtil::RandomDraw(1000);
    seeded();
    EXPECT_EQ(StringUtil::GetRandString(8), expected);
    EXPECT_EQ(RandomUtil::RandomDraw(1000), after);
    // Drops the seeded state so that it does not reach other tests. The two calls below return
    // before drawing anything.
    engine::Seam<RandomUtil::State>::Reset();
    EXPECT_EQ(StringUtil::GetRandString(0), "");
    EXPECT_EQ(StringUtil::GetRandString(-2), "");

    EXPECT_EQ(StringUtil::RemoveSpace("a\tb\nc  d\r"), "abc  d");
    EXPECT_TRUE(StringUtil::IsPalindromeString("abba"));
    EXPECT_FALSE(StringUtil::IsPalindromeString("abc"));
    EXPECT_TRUE(StringUtil::IsPalindromeString(""));
    EXPECT_TRUE(StringUtil::IsPalindromeString("été"));
    EXPECT_EQ(StringUtil::JoinToString(std::vector<int32_t>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(StringUtil::JoinToString(std::vector<std::string>{}, "-"), "");
}

// The table pins down some less obvious results: text after a valid address is accepted, and so is
// a non-Latin digit before the at sign, while an accented letter, a dot, an underscore or a hyphen
// there is refused.
TEST(EmailUtil, AcceptsLettersAndDigitsAroundTheAtSignAndADot) {
    const struct {
        std::string email;
        bool ok;
    } cases[] = {
        {"player1@mail.com", true},   {"a@b.c", true},          {"a@b.c.d", true},
        {"a@b.c-and anything", true}, {"x٣@b.c", true},         {"first.last@mail.com", false},
        {"a@mailcom", false},         {"a_b@mail.com", false},  {"a-b@mail.com", false},
        {"a@ma_il.com", false},       {"a@ma-il.com", false},   {"@mail.com", false},
        {"a@.com", false},            {"a@mail.", false},       {"", false},
        {"é@mail.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailUtil::VerifyEmailFormat(c.email), c.ok) << c.email;
}

} // namespace
} // namespace game
