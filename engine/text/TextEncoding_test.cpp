/*
 * Checks the UTF-8, UTF-16 and code point conversions against hand-written byte strings, and the
 * integer parser against a table of texts and results. The encoding tests go both ways on
 * well-formed text with sequences of one to four bytes, then fix how many U+FFFD come out of
 * malformed input. All inputs are literals and no state passes between the tests.
 */
#include <gtest/gtest.h>

#include "engine/text/IntParser.h"
#include "engine/text/TextEncoding.h"

namespace {

TEST(TextEncodingTest, RoundTripsThroughUtf16) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"; // a, e-acute, a CJK character, an emoji
    const std::u16string units = engine::TextEncoding::Utf8ToUtf16(text);
    // The first three characters take one unit each and the emoji, being above U+FFFF, takes a
    // surrogate pair: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(units.size(), 5u);
    EXPECT_EQ(engine::TextEncoding::Utf16Length(text), 5u);
    EXPECT_EQ(engine::TextEncoding::Utf16ToUtf8(units), text);
}

TEST(TextEncodingTest, ReplacesMalformedSequences) {
    // Each pair is the input and its decoded text. In the surrogate case ED may only be followed
    // by 80..9F, so A0 does not continue it and all three bytes are replaced singly. In the
    // overlong case C0 can never lead and AF is a stray continuation byte, hence two. The literals
    // around b are split because a hex escape would otherwise take the b as another digit.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC3", "\xEF\xBF\xBD"},     // truncated two-byte sequence
        {"\xE4\xB8", "\xEF\xBF\xBD"}, // truncated three-byte sequence: one replacement
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // an encoded surrogate
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong
    };
    for (const auto& [in, out] : cases) {
        const std::span bytes(reinterpret_cast<const uint8_t*>(in.data()), in.size());
        EXPECT_EQ(engine::TextEncoding::DecodeUtf8(bytes), out);
        EXPECT_FALSE(engine::TextEncoding::IsValidUtf8(in));
    }
    // U+FFFD is itself a legal character, so finding it in a text does not mean that the text was
    // malformed.
    EXPECT_TRUE(engine::TextEncoding::IsValidUtf8("\xEF\xBF\xBD ok"));
    EXPECT_EQ(engine::TextEncoding::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(IntParserTest, ParsesLikeStoredNumbers) {
    // An empty optional means refused. Spaces around the number and one sign are accepted, while a
    // second sign, a fraction or trailing letters refuse the whole text. The limits are uneven:
    // 2147483648 is one too many, yet its negative is INT32_MIN and fits.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {{"1", 1},
                                                                    {"-5", -5},
                                                                    {" 42 ", 42},
                                                                    {"+7", 7},
                                                                    {"2147483647", 2147483647},
                                                                    {"2147483648", {}},
                                                                    {"-2147483648", INT32_MIN},
                                                                    {"yes", {}},
                                                                    {"", {}},
                                                                    {"1.0", {}},
                                                                    {"+-1", {}},
                                                                    {"12a", {}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(engine::IntParser::TryParseInt32(text), expected) << text;
    EXPECT_EQ(engine::IntParser::TryParseInt64("9000000000"), 9000000000LL);
}

TEST(TextEncodingTest, CodePointsRoundTripAndReplaceMalformedBytes) {
    const std::string text = "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x8C\x8A"; // a, e-acute, a CJK sign, a wave
    const std::u32string cps = engine::TextEncoding::Utf8ToCodePoints(text);
    // The last character is one element here, where UTF-16 would need two units.
    EXPECT_EQ(cps, (std::u32string{U'a', 0xE9, 0x4F60, 0x1F30A}));
    EXPECT_EQ(engine::TextEncoding::CodePointsToUtf8(cps), text);
    // A cut-off sequence and an overlong encoding each become one replacement.
    EXPECT_EQ(engine::TextEncoding::Utf8ToCodePoints("x\xE4\xBD"), (std::u32string{U'x', 0xFFFD}));
    // C0 and AF are replaced one by one here as well, so two bytes give two code points.
    EXPECT_EQ(engine::TextEncoding::Utf8ToCodePoints("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
}

} // namespace
