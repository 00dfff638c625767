/*
 * Checks where LineBreaks lets a line start, for space-separated, dictionary-broken and CJK text.
 * Many expectations go through Pieces, which turns the break flags into a readable string with a
 * bar at each break.
 */
#include "engine/shaping/LineBreaks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include "engine/shaping/CodePoints.h"

namespace engine {
namespace {

// The text cut at its break opportunities, pieces joined by "|".
std::string Pieces(const std::string& utf8) {
    // Break flags are indexed by code point, so the UTF-8 is decoded first; byte offsets would not
    // line up for non-ASCII text.
    const std::u32string text = CodePoints::FromUtf8(utf8);
    const std::vector<bool> breaks = LineBreaks::Opportunities(text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The flag belongs to the character that starts the next line, so the bar goes in before
        // it and spaces stay with the word they follow: "Tap Home" has its flag at index 4 and
        // gives "Tap |Home".
        if (breaks[i]) out += '|';
        CodePoints::Append(out, text[i]);
    }
    return out;
}

TEST(LineBreaks, SpaceSeparatedTextBreaksAfterSpacesOnly) {
    const struct {
        std::string text;
        std::string pieces;
    } cases[] = {
        {"Tap Home to build", "Tap |Home |to |build"},
        {"well-known e-mail / path", "well-known |e-mail |/ |path"},
        {"Wait !  Go (now)", "Wait |!  |Go |(now)"},
        {"Привет мир", "Привет |мир"},
        {"مرحبا بالعالم", "مرحبا |بالعالم"},
        {"  lead", "  |lead"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pieces(c.text), c.pieces) << c.text;
}

TEST(LineBreaks, ScriptsWithoutSpacesBreakBetweenWords) {
    // The welcome text's service word stays whole.
    EXPECT_EQ(Pieces("ให้บริการ").find("บริ|การ"), std::string::npos) << Pieces("ให้บริการ");
    EXPECT_EQ(Pieces("สวัสดีครับ"), "สวัสดี|ครับ");
    EXPECT_EQ(Pieces("ภาษาไทยง่ายนิดเดียว"), "ภาษา|ไทย|ง่าย|นิด|เดียว");
    // Lao, Khmer and Burmese: several words, at least one break, never before a combining mark.
    for (const std::string text : {"ພາສາລາວງ່າຍດາຍຫຼາຍ", "ភាសាខ្មែរងាយស្រួលណាស់", "မြန်မာဘာသာစကားလွယ်ကူပါတယ်"}) {
        const std::u32string cps = CodePoints::FromUtf8(text);
        const std::vector<bool> breaks = LineBreaks::Opportunities(cps);
        int count = 0;
        // Index 0 is skipped because the start of the text is not a break.
        for (size_t i = 1; i < cps.size(); ++i) {
            if (!breaks[i]) continue;
            ++count;
            EXPECT_NE(u_charType(static_cast<UChar32>(cps[i])), U_NON_SPACING_MARK) << text << " at " << i;
            EXPECT_NE(u_charType(static_cast<UChar32>(cps[i])), U_COMBINING_SPACING_MARK) << text << " at " << i;
        }
        EXPECT_GE(count, 1) << Pieces(text);
        EXPECT_TRUE(LineBreaks::IsComplexContext(cps[0])) << text;
    }
    // Mixed with spaces and Latin words, each part keeps its own rule.
    EXPECT_EQ(Pieces("เล่น Play สวัสดีครับ"), "เล่น |Play |สวัสดี|ครับ");
}

TEST(LineBreaks, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    // The full stop stays attached to the character before it, so "語。" is one piece while the
    // other characters are split one by one.
    EXPECT_EQ(Pieces("日本語。テキスト"), "日|本|語。|テ|キ|ス|ト");
    EXPECT_EQ(Pieces("abc中文"), "abc|中|文");
    EXPECT_EQ(Pieces("한국어 텍스트"), "한|국|어 |텍|스|트");
}

} // namespace
} // namespace engine
