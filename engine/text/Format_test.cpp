/*
 * Checks composite formatting end to end: arguments, widths and brace escapes, the general number
 * form, standard and custom specifiers, the current culture, and malformed input. Two small types
 * with a ToString(spec, culture) show what reaches a custom value and what happens when it throws.
 * The fixture puts the invariant culture back after each test, and the tests that expect invariant
 * output rely on that.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/text/Format.h"
#include "engine/log/testing/LogCapture.h"

namespace {

struct Broken {
    std::string ToString(std::string_view, const engine::CultureInfo&) const {
        throw std::runtime_error("broken");
    }
};

// Echoes the specifier and the culture's name, so a test sees what Format passed on.
struct Stamp {
    std::string ToString(std::string_view spec, const engine::CultureInfo& culture) const {
        return "stamp[" + std::string(spec) + "|" + culture.name + "]";
    }
};

class FormatTest : public ::testing::Test {
protected:
    // The current culture is shared by the whole process; a leftover "en-US" would turn
    // "stamp[x|]" into "stamp[x|en-US]" in a later test.
    void TearDown() override { engine::CultureInfo::SetCurrentCulture(""); }
};

TEST_F(FormatTest, FillsArgumentsWidthsAndEscapes) {
    EXPECT_EQ(engine::Format("{0}: {1}", "[Tag]", "message"), "[Tag]: message");
    EXPECT_EQ(engine::Format("{1}{0}{1}", 1, "x"), "x1x");
    EXPECT_EQ(engine::Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(engine::Format("{{{0}}}", true), "{True}");
    // A null C string is stored as an empty text and not read.
    EXPECT_EQ(engine::Format("{0}", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(engine::Format("{0:x}", Stamp{}), "stamp[x|]");
}

TEST_F(FormatTest, NumbersInTheGeneralForm) {
    // 1e15 is the smallest magnitude above 1 in the exponent form. 0.1f and the largest uint64_t
    // show that arguments keep their own type.
    const std::pair<engine::FormatArg, const char*> cases[] = {
        {0.1, "0.1"},
        {90.0, "90"},
        {90.5, "90.5"},
        {-3, "-3"},
        {1e30, "1E+30"},
        {1e15, "1E+15"},
        {123456789012.0, "123456789012"},
        {0.00001234, "1.234E-05"},
        {0.1f, "0.1"},
        {uint64_t{18446744073709551615u}, "18446744073709551615"},
        {std::nan(""), "NaN"}};
    for (const auto& [arg, expected] : cases)
        EXPECT_EQ(engine::FormatWith(engine::CultureInfo::InvariantCulture(), "{0}", std::span(&arg, 1)),
                  expected);
}

TEST_F(FormatTest, StandardAndCustomSpecifiers) {
    EXPECT_EQ(engine::Format("{0:F2}", 3.14159), "3.14");
    EXPECT_EQ(engine::Format("{0:F0}", 2.5), "3"); // midpoints away from zero
    // -0.25 is exact in binary, so this is a true tie.
    EXPECT_EQ(engine::Format("{0:F1}", -0.25), "-0.3");
    EXPECT_EQ(engine::Format("{0:F}", 1), "1.00");
    EXPECT_EQ(engine::Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(engine::Format("{0:N2}", -1234.5), "-1,234.50");
    EXPECT_EQ(engine::Format("{0:D3}", 7), "007");
    EXPECT_EQ(engine::Format("{0:D2}", -7), "-07");
    EXPECT_EQ(engine::Format("{0:X}", 255), "FF");
    EXPECT_EQ(engine::Format("{0:x8}", -1), "ffffffff");
    EXPECT_EQ(engine::Format("{0:E2}", 12345.0), "1.23E+004");
    EXPECT_EQ(engine::Format("{0:00}", 5), "05");
    EXPECT_EQ(engine::Format("{0:0.00}", 2.0), "2.00");
    EXPECT_EQ(engine::Format("{0:0.##}", 2.5), "2.5");
    EXPECT_EQ(engine::Format("{0:#,##0}", 1234567.0), "1,234,567");
    EXPECT_EQ(engine::Format("{0:P1}", 0.125), "12.5 %");
    EXPECT_EQ(engine::Format(*engine::CultureInfo::GetCultureInfo("en-US"), "{0:P0}", 0.5), "50%");
}

TEST_F(FormatTest, CurrentCultureReachesCustomValues) {
    EXPECT_TRUE(engine::CultureInfo::SetCurrentCulture("en-US"));
    EXPECT_EQ(engine::Format("{0:d}", Stamp{}), "stamp[d|en-US]");
    // An unknown name is refused and leaves en-US in place.
    EXPECT_FALSE(engine::CultureInfo::SetCurrentCulture("xx-YY"));
    EXPECT_EQ(engine::CultureInfo::CurrentCulture().name, "en-US");
}

TEST_F(FormatTest, MalformedFormatsComeBackAsTheyAreWithOneErrorLine) {
    {
        testsupport::LogCapture log;
        EXPECT_EQ(engine::Format("v={0}", Broken{}), "v={0}");
        EXPECT_EQ(log.Errors(), 1);
    }
    // In turn: an unclosed brace, a lone brace, an index past the arguments, one that is no
    // number, a signed one, a bad width, and a blank before the index.
    for (const char* bad : {"{0", "a}b", "{1}", "{x}", "{-1}", "{0,abc}", "{ 0}"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(engine::Format(bad, 1), bad);
        EXPECT_EQ(log.Errors(), 1) << bad;
    }
}

} // namespace
