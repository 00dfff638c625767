/*
 * Checks that a listener which throws does not break logging for the caller or for other
 * listeners. A throwing listener is registered ahead of a capturing one, and three lines are
 * written while standard error is captured. The test then compares what the capture collected with
 * what reached the console.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/log/testing/LogCapture.h"

namespace {

// A listener that throws on every line, as a reporter that cannot encode a byte did.
class ThrowingListener {
public:
    ThrowingListener() {
        id_ = engine::Log::AddListener([](const std::string&, const std::string&, engine::LogLevel) {
            throw std::runtime_error("invalid UTF-8 byte");
        });
    }
    ~ThrowingListener() { engine::Log::RemoveListener(id_); }
    ThrowingListener(const ThrowingListener&) = delete;
    ThrowingListener& operator=(const ThrowingListener&) = delete;

private:
    int32_t id_ = 0;
};

TEST(Log, AFailingListenerNeverThrowsIntoTheCallerAndIsReportedOnce) {
    ThrowingListener throwing;
    testsupport::LogCapture after;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(engine::Log::Error("a path with \xE9 in it"));
    EXPECT_NO_THROW(engine::Log::Error("a second line"));
    EXPECT_NO_THROW(engine::Log::Exception("a third", "stack"));
    const std::string console = testing::internal::GetCapturedStderr();
    // The listeners after the failing one still see every line.
    EXPECT_EQ(after.Errors(), 3);
    EXPECT_TRUE(after.Contains("a path with \xE9 in it"));
    // All three lines make the listener throw, yet one report is expected. The search resumes one
    // character past each hit, so a second report would raise the count to 2.
    size_t reports = 0;
    for (size_t at = console.find("failed on a line"); at != std::string::npos;
         at = console.find("failed on a line", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u) << console;
    EXPECT_NE(console.find("invalid UTF-8 byte"), std::string::npos) << console;
}

} // namespace
