/*
 * Drives the reporter through the real log: tests write lines with engine::Log and inspect what
 * the fixture's backend received at the crash path. They cover the record's form, the duplicate
 * and white-list filters, the offline queue, failed posts and the thread rule. Posts finish over
 * later frames, so tests step or settle before they count.
 */
#include "game/services/backend/CrashReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "game/services/testing/ServicesTestFixture.h"

namespace game {
namespace {

using nlohmann::json;

class CrashReporterTest : public ServicesTestFixture {
protected:
    // Forgetting the singleton empties its memory of reported lines; otherwise a message used by
    // an earlier test would be taken for a duplicate.
    CrashReporterTest() {
        testsupport::Forget<CrashReporter>();
        engine::Log::SetConsoleEnabled(false);
    }
    ~CrashReporterTest() override {
        testsupport::Forget<CrashReporter>();
        engine::Log::SetConsoleEnabled(true);
    }
    // Hands the white-list text over directly, so no bundle is needed. It comes after Initialize,
    // and "false" means warnings off and nothing listed.
    static CrashReporter& Started(const std::string& whiteList = "false") {
        CrashReporter& reporter = CrashReporter::Instance();
        reporter.Initialize();
        reporter.LoadConfigText(whiteList);
        return reporter;
    }
    std::vector<json> Reports() {
        std::vector<json> out;
        for (const auto& r : backend_.ReceivedAt("/qel/crash"))
            out.push_back(r.data);
        return out;
    }
    // One upload tick of the frame hook: a minute of frames.
    void OneMinute() {
        // 240 frames of 0.25 seconds make 60 seconds, exactly UPLOAD_INTERVAL_SECONDS. Settle then
        // lets the posts of that tick finish.
        player_.StepFrames(240, 0.25);
        Settle();
    }
};

TEST_F(CrashReporterTest, ReportCarriesTimeWithOffsetTypeMessageAndStack) {
    Started();
    engine::Log::Exception("Boom", "at Island.Build()");
    ASSERT_TRUE(StepUntilReceived("/qel/crash", 1));
    const json report = Reports().at(0);
    ASSERT_EQ(report.size(), 4u);
    const std::string ct = report["CT"];
    // The offset is matched by shape only, since it depends on the time zone of the machine.
    EXPECT_TRUE(std::regex_match(ct, std::regex(R"(2026-12-30T07:05:09[+-]\d\d:\d\d)"))) << ct;
    // Checked on the raw text, because the parsed json type sorts its keys and would hide the
    // written order. rfind with position 0 is a starts-with test.
    EXPECT_EQ(CrashReporter::BuildRecord("m", "s", engine::LogLevel::Error).rfind(R"({"CT":")", 0), 0u);
    EXPECT_EQ(report["T"], "Exception");
    EXPECT_EQ(report["C"], "Boom");
    EXPECT_EQ(report["S"], "at Island.Build()");
}

// An error line naming a path with a byte that is not UTF-8 threw out of the report and through
// the logger into whoever logged; a 20 MB line became a report of the same size.
TEST_F(CrashReporterTest, AnOddByteOrAHugeLineMakesAReadableReportOfBoundedSize) {
    Started();
    // A lone E9 byte followed by "/" is not valid UTF-8. The report must carry the replacement
    // character U+FFFD, the bytes EF BF BD, in its place.
    EXPECT_NO_THROW(engine::Log::Error("cannot write /tmp/caf\xE9/shot.png"));
    // 20 << 20 is 20971520 characters; with the 7 of "answer " the message has the 20971527 bytes
    // named in the expected note.
    const std::string huge(20u << 20, 'x');
    EXPECT_NO_THROW(engine::Log::Exception("answer " + huge, "stack " + huge));
    ASSERT_TRUE(StepUntilReceived("/qel/crash", 2));
    std::vector<json> reports = Reports();
    // The two posts may arrive in either order, so they are sorted by message size: the path line
    // first, the huge one second.
    std::sort(reports.begin(), reports.end(),
              [](const json& a, const json& b) { return a["C"].get<std::string>().size() < b["C"].get<std::string>().size(); });
    EXPECT_EQ(reports[0]["C"], "cannot write /tmp/caf\xEF\xBF\xBD/shot.png");
    const std::string message = reports[1]["C"];
    // The 32 bytes above the limit leave room for the note that gives the full size.
    EXPECT_LE(message.size(), CrashReporter::MAX_REPORTED_BYTES + 32);
    EXPECT_NE(message.find("(20971527 bytes)"), std::string::npos);
    EXPECT_LE(reports[1]["S"].get<std::string>().size(), CrashReporter::MAX_REPORTED_BYTES + 32);
}

// Of the six lines three get through: the second "Same" with stack A is a duplicate, the info line
// is never reported, and warnings are off. "Same" with stack B counts as new because the stack is
// part of the key.
TEST_F(CrashReporterTest, EachMessageAndStackIsReportedOncePerRun) {
    Started();
    engine::Log::Exception("Same", "stack A");
    engine::Log::Exception("Same", "stack A");
    engine::Log::Exception("Same", "stack B");
    engine::Log::Error("Plain error");
    engine::Log::Info("an ordinary line");
    engine::Log::Warning("a warning while warnings are off");
    ASSERT_TRUE(StepUntilReceived("/qel/crash", 3));
    std::vector<std::string> got;
    for (const json& r : Reports())
        got.push_back(r["C"].get<std::string>() + "|" + r["S"].get<std::string>() + "|" + r["T"].get<std::string>());
    std::sort(got.begin(), got.end());
    // The error was logged without a stack, hence the empty middle part in "Plain error||Error".
    EXPECT_EQ(got, std::vector<std::string>({"Plain error||Error", "Same|stack A|Exception", "Same|stack B|Exception"}));
}

TEST_F(CrashReporterTest, WhiteListNamesWholeMessagesAndSwitchesWarnings) {
    struct Case {
        std::string list;
        bool warnings;
        std::vector<std::string> listed;
    } const cases[] = {
        {"false_Known bad_Other", false, {"Known bad", "Other"}},
        {" TRUE \n_Known bad", true, {"Known bad"}},
        {"true", true, {}},
        {"yes_Known bad", false, {}}, // no switch first: no list at all
        {"false__x y", false, {"", "x y"}},
    };
    for (const Case& c : cases) {
        // LoadConfigText appends, so without a fresh reporter each case would also see the entries
        // of the cases before it.
        testsupport::Forget<CrashReporter>();
        const CrashReporter& reporter = Started(c.list);
        EXPECT_EQ(reporter.containsWarning(), c.warnings) << c.list;
        EXPECT_EQ(reporter.whiteList(), c.listed) << c.list;
    }
    // Listed messages are never reported, whatever their stack; a message that only contains one is.
    testsupport::Forget<CrashReporter>();
    // The leading "true" switches warnings on, so the warning below is reported while both "Known
    // bad" lines are held back.
    Started("true_Known bad");
    engine::Log::Exception("Known bad", "any stack");
    engine::Log::Error("Known bad");
    engine::Log::Error("Known bad, and more");
    engine::Log::Warning("now reported");
    ASSERT_TRUE(StepUntilReceived("/qel/crash", 2));
    std::vector<std::string> got;
    for (const json& r : Reports())
        got.push_back(r["C"]);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, std::vector<std::string>({"Known bad, and more", "now reported"}));
}

TEST_F(CrashReporterTest, OfflineReportsWaitAndDrainTwoAMinute) {
    CrashReporter& reporter = Started();
    // Goes offline after the start and before the lines are written, so each record enters the
    // queue without a post being tried.
    SetOnline(false);
    for (int32_t i = 0; i < 5; ++i)
        engine::Log::Error("offline " + std::to_string(i));
    EXPECT_EQ(reporter.QueuedCount(), 5u);
    OneMinute(); // still offline: nothing leaves
    EXPECT_EQ(backend_.CountAt("/qel/crash"), 0u);
    SetOnline(true);
    std::vector<size_t> perTick;
    for (int32_t tick = 0; tick < 4; ++tick) {
        // Counting the difference per minute shows the pace, not just the total: five records
        // leave as 2, 2, 1, and the fourth tick finds nothing.
        const size_t before = backend_.CountAt("/qel/crash");
        OneMinute();
        perTick.push_back(backend_.CountAt("/qel/crash") - before);
    }
    EXPECT_EQ(perTick, std::vector<size_t>({2, 2, 1, 0}));
    EXPECT_EQ(reporter.QueuedCount(), 0u);
}

TEST_F(CrashReporterTest, FailedReSendsWaitAtTheTailAndABackendAnswering500StaysBounded) {
    CrashReporter& reporter = Started();
    // The device stays online here, so posts are really made and come back refused; this is the
    // failure path, not the offline one.
    backend_.Fail("/qel/crash", 500);
    engine::Log::Error("first failure");
    ASSERT_TRUE(StepUntilReceived("/qel/crash", 1));
    Settle();
    // The client's own "Request Failed" line is one more report, once; both wait for a re-send.
    EXPECT_EQ(backend_.CountAt("/qel/crash"), 2u);
    EXPECT_EQ(reporter.QueuedCount(), 2u);
    for (int32_t minute = 0; minute < 5; ++minute) {
        const size_t before = backend_.CountAt("/qel/crash");
        OneMinute();
        EXPECT_LE(backend_.CountAt("/qel/crash") - before, CrashReporter::RESEND_PER_TICK) << minute;
        // Each tick takes both records out and both failures put them back, so the queue stays at
        // two.
        EXPECT_EQ(reporter.QueuedCount(), 2u) << minute; // nothing dropped, nothing added
    }
    backend_.Answer("/qel/crash", "{}");
    OneMinute();
    EXPECT_EQ(reporter.QueuedCount(), 0u);
    // A set, because the backend has received each message many times over; only the distinct
    // texts matter.
    std::set<std::string> messages;
    for (const json& r : Reports())
        messages.insert(r["C"].get<std::string>());
    EXPECT_EQ(messages, std::set<std::string>({"first failure", "[NetworkModule]: Request Failed: " +
                                                                     backend_.BaseAddress() + "/qel/crash; ResponseCode: 500"}));
}

TEST_F(CrashReporterTest, LinesOfOtherThreadsAndLinesBeforeTheStartAreNotSeen) {
    // Written while no listener is registered, so the reporter has no way to pick it up later.
    engine::Log::Error("before the start");
    Started();
    // Joined before the next line is written, so the worker's line is already logged when the main
    // thread's report arrives, and its absence is not a matter of timing.
    std::thread([] { engine::Log::Error("from a worker"); }).join();
    engine::Log::Error("on the main thread");
    ASSERT_TRUE(StepUntilReceived("/qel/crash", 1));
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0]["C"], "on the main thread");
}

} // namespace
} // namespace game
