/*
 * Runs LocalizationFormat::Fill over a table of formats and compares both the text and the faulty
 * flag, so a format that is kept as written must also be reported.
 */
#include "game/framework/localization/LocalizationFormat.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// One row: the format, its values, the expected text and whether the result must be faulty.
struct FormatCase {
    const char* format;
    std::vector<std::string> values;
    const char* expected;
    bool faulty;
};

class LocalizationFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LocalizationFormatTable, FillsWhatItCanAndNeverThrows) {
    const FormatCase& c = GetParam();
    const LocalizationFormat::Result r = LocalizationFormat::Fill(c.format, c.values);
    // The format is printed on failure, as the rows have no names of their own.
    EXPECT_EQ(r.text, c.expected) << c.format;
    EXPECT_EQ(r.faulty, c.faulty) << c.format;
}

// The first group must fill without a fault, even with an unused value or one wider than its
// width. In the second, "{99999999999}" has 11 digits, more than the parser accepts, so it stays
// as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationFormatTable,
    ::testing::Values(
        FormatCase{"Level {0}", {"7"}, "Level 7", false},
        FormatCase{"{1} before {0}", {"a", "b"}, "b before a", false},
        FormatCase{"{0} and {0}", {"x"}, "x and x", false},
        FormatCase{"no places", {"unused"}, "no places", false},
        FormatCase{"{{0}} stays", {"x"}, "{0} stays", false}, FormatCase{"[{0,4}]", {"ab"}, "[  ab]", false},
        FormatCase{"[{0,-4}]", {"ab"}, "[ab  ]", false}, FormatCase{"[{0,2}]", {"日本語"}, "[日本語]", false},
        FormatCase{"{0:F2}%", {"5"}, "5%", false},
        // Places that do not fit their values: kept as written, the rest filled.
        FormatCase{"{0} of {3}", {"1", "2"}, "1 of {3}", true},
        FormatCase{"Level {0}", {}, "Level {0}", true}, FormatCase{"Level {0", {"7"}, "Level {0", true},
        FormatCase{"{0} {", {"7"}, "7 {", true}, FormatCase{"a } b {0}", {"7"}, "a } b 7", true},
        FormatCase{"{x} {0}", {"7"}, "{x} 7", true}, FormatCase{"{-1} {0}", {"7"}, "{-1} 7", true},
        FormatCase{"{ {0}", {"7"}, "{ 7", true}, FormatCase{"{99999999999}", {"7"}, "{99999999999}", true}));

} // namespace
} // namespace game
