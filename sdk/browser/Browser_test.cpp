// The browser stand-in hands on only http(s) addresses, records every call, and starts nothing
// with launching off.
#include "sdk/browser/Browser.h"

#include <gtest/gtest.h>

#include "engine/core/Seam.h"

namespace sdk {
namespace {

class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        engine::Seam<Browser::State>::Reset();
        Browser::SetConfig({.launch = false});
    }
    ~BrowserTest() override { engine::Seam<Browser::State>::Reset(); }
};

TEST_F(BrowserTest, OnlyWebAddressesAreHandedOnAndEveryCallIsRecorded) {
    struct Case {
        const char* url;
        bool accepted;
    } const cases[] = {
        {"https://hexisle.example/privacy", true},
        {"http://hexisle.example", true},
        {"HTTPS://Hexisle.Example/Terms?a=1&b=2", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"hexisle.example/privacy", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a.example/x y", false},        // a space would split the argument elsewhere
        {"https://a.example/\n--help", false},    // no control characters
        {"-https://a.example", false},            // nothing the opener could take for an option
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Browser::OpenURL(c.url), c.accepted) << c.url;
    const std::vector<BrowserCall> calls = Browser::Calls();
    ASSERT_EQ(calls.size(), std::size(cases));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].url, cases[i].url);
        EXPECT_EQ(calls[i].accepted, cases[i].accepted) << cases[i].url;
    }
}

TEST_F(BrowserTest, TheShippedSettingsLaunchTheOpener) {
    engine::Seam<Browser::State>::Reset();
    EXPECT_TRUE(Browser::Config().launch);
}

} // namespace
} // namespace sdk
