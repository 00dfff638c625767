/*
 * Runs one table of JSON texts through the colour reader and checks both the verdict and the
 * colour that results.
 */
#include "engine/render/ColorJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Color;

TEST(ColorJsonTest, ReadsHexAndArraysAndRefusesTheRest) {
    struct Case {
        const char* json;
        bool ok;
        // Not looked at when ok is false.
        Color expected;
    };
    const Case cases[] = {
        {R"("#FF8000")", true, Color::FromBytes(255, 128, 0)},
        {R"("00ff0080")", true, Color::FromBytes(0, 255, 0, 128)},
        {R"([0.1, 0.2, 0.3])", true, {0.1f, 0.2f, 0.3f, 1.0f}},
        {R"([0, 0, 1, 0.5])", true, {0, 0, 1, 0.5f}},
        // Not all hexadecimal: refused rather than read as far as it goes.
        {R"("#12GG00")", false, {}},
        {R"("#FFF")", false, {}},
        {R"([1, 2])", false, {}},
        {R"([1, "a", 0])", false, {}},
        {R"(7)", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Gray is the marker for an untouched result: no accepted row yields it, and refused rows
        // must leave it.
        Color out = Color::gray();
        EXPECT_EQ(engine::ReadColorJson(nlohmann::json::parse(c.json), out), c.ok);
        if (!c.ok) {
            EXPECT_EQ(out, Color::gray());
            continue;
        }
        // A tolerance, since the channels are rounded floats, such as 128 / 255.
        EXPECT_NEAR(out.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(out.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(out.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(out.a, c.expected.a, 1e-4f);
    }
}

} // namespace
