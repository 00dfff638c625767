/*
 * Checks the server clock in two ways: through a real request to a loopback route, and by handing
 * replies straight to OnAnswer. The device clock is replaced by now_, which moves only when a test
 * changes it, so times can be compared exactly. The shared state holds the server time and the
 * local time of the answer, and a zero local time means that nothing has arrived yet. Tests that
 * wait for a reply rely on that, so they need a fresh state or another sign to wait for.
 */
#include "game/framework/net/NetworkTime.h"

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/core/StepRunner.h"
#include "game/framework/testing/NetTestFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::NetworkReachabilityKind;

class NetworkTimeTest : public NetTestFixture {
protected:
    NetworkTimeTest() {
        engine::Seam<NetworkTime::State>::Reset();
        // Read again on each call, so changing now_ moves the clock at once.
        DateTime::SetClockSource([this] { return now_; });
        server_.server().Post("/qel/time", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status_;
            res.set_content(reply_, "text/plain");
        });
        server_.Start();
        NetWorkSettings settings;
        settings.UNIT_TIME_SYNC_LINK = server_.Url("/qel/time");
        // Replaces the blank settings the base fixture put in place; without the link the request
        // would not reach the route above.
        engine::Seam<NetWorkSettings::State>::Get().settings = std::make_unique<NetWorkSettings>(settings);
        Reachable(true);
        PrivacyPolicyMgr::Initialize();
    }
    ~NetworkTimeTest() override {
        // The clock source refers to this object, so it has to be removed before the object is
        // gone.
        DateTime::SetClockSource(nullptr);
        engine::Seam<NetworkTime::State>::Reset();
        engine::Seam<engine::NetworkReachability::State>::Reset();
    }
    static void Reachable(bool yes) {
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            yes ? NetworkReachabilityKind::ReachableViaLocalAreaNetwork : NetworkReachabilityKind::NotReachable;
    }
    // Starts the request as the game would and steps until its answer (or failure) has arrived.
    bool AskOnce() {
        PrivacyPolicyMgr::AgreePrivacyPolicy();
        StepRunner::Start(NetworkTime::Initialize());
        // An answer with a time and a failure both set the client time, so this ends either way.
        // The state must be fresh, as a client time left from before would end the wait at once.
        return StepUntil([] { return NetworkTime::launch_client_datetime() != DateTime(); });
    }

    DateTime now_ = DateTime(2026, 12, 30, 9, 0, 0);
    std::string reply_;
    int status_ = 200;
};

TEST_F(NetworkTimeTest, AnAnswerStartsTheServerClockInItsZoneAndItRunsOnWithTheLocalClock) {
    struct Case {
        std::string reply;
        DateTime expected; // at the moment of the answer
    } const cases[] = {
        {R"({"time":"0"})", DateTime(1970, 1, 1, 8, 0, 0)},
        {R"({"time":"1767225600"})", DateTime(2026, 1, 1, 8, 0, 0)},
        {R"({"time":1767225600.5})", DateTime(2026, 1, 1, 8, 0, 0, 500)},
    };
    // 1767225600 is midnight UTC on 2026-01-01, and the server's zone adds 8 hours, hence 08:00.
    // now_ stands still during the request, so no elapsed time is added until the 90 seconds
    // below.
    for (const Case& c : cases) {
        engine::Seam<NetworkTime::State>::Reset();
        reply_ = c.reply;
        ASSERT_TRUE(AskOnce()) << c.reply;
        EXPECT_EQ(NetworkTime::GetNetworkDateTime(), c.expected) << c.reply;
        // The device clock moves on, or is set forward by hand: the server clock moves as much.
        now_ = now_.AddSeconds(90);
        EXPECT_EQ(NetworkTime::GetNetworkDateTime(), c.expected.AddSeconds(90)) << c.reply;
    }
    EXPECT_EQ(server_.Requests().size(), 3u);
    EXPECT_EQ(server_.Requests().back().path, "/qel/time");
    // Position 0 means the decoded body begins with an empty data member; what follows it is left
    // open.
    EXPECT_EQ(Decode(server_.Requests().back().body).find("{\"data\":\"\","), 0u);
}

TEST_F(NetworkTimeTest, RepliesWithoutAUsableTimeLeaveTheLocalClock) {
    const DateTime answered = DateTime(2026, 1, 1);
    struct Case {
        std::string reply;
        bool serverClockBefore; // an earlier answer had set the server clock
        DateTime expectedNetwork;
        bool clientTimeMoves;
    } const cases[] = {
        {R"({"now":5})", false, DateTime(), true},       // no time member: stays as it was
        {R"({"time":"soon"})", false, DateTime(), true}, // a time that is no number: none
        {R"({"time":"12x"})", false, DateTime(), true},
        {R"({"time":"soon"})", true, DateTime(), true},
        {R"({"time":null})", true, DateTime(), true},
        {"not json", false, DateTime(), false}, // unreadable: nothing changes
        {"not json", true, answered, false},
        {R"({"now":5})", true, answered, false}, // the server clock runs on from its own answer
        {"[1,2]", false, DateTime(), false}, // a reply that is no record reads as unreadable
        {"[1,2]", true, answered, false},
        {"12", true, answered, false},
        {R"("time")", false, DateTime(), false},
    };
    for (const Case& c : cases) {
        // 30 seconds behind now_, so a client time that was set anew can be told from one left
        // alone.
        const DateTime before = now_.AddSeconds(-30);
        engine::Seam<NetworkTime::State>::Get() = {c.serverClockBefore ? answered : DateTime(), before};
        NetworkTime::OnAnswer(c.reply);
        EXPECT_EQ(NetworkTime::launch_network_datetime(), c.expectedNetwork) << c.reply;
        EXPECT_EQ(NetworkTime::launch_client_datetime(), c.clientTimeMoves ? now_ : before) << c.reply;
        // Without a server time the clock must be the local one. Where the server time was kept,
        // it would read 30 seconds past it instead.
        if (c.expectedNetwork == DateTime()) {
            EXPECT_EQ(NetworkTime::GetNetworkDateTime(), now_) << c.reply;
        }
    }
}

// The texts "inf" and "nan" do parse as numbers, so it is the range check that refuses them and
// writes the line; a text such as "soon" fails earlier and writes none. The limits apply after the
// 8 hours are added: 253402271999 + 28800 is the last second of 9999, and one second more is
// refused.
TEST_F(NetworkTimeTest, SecondsThatAreNotFiniteOrOutsideTheCalendarAreNoNumberWithOneErrorLine) {
    struct Case {
        std::string reply;
        int errors;
        DateTime expected;
    } const cases[] = {
        {R"({"time":"inf"})", 1, DateTime()},
        {R"({"time":"-inf"})", 1, DateTime()},
        {R"({"time":"nan"})", 1, DateTime()},
        {R"({"time":1e300})", 1, DateTime()},
        {R"({"time":"1e19"})", 1, DateTime()},
        {R"({"time":"-62135625601"})", 1, DateTime()}, // before 0001-01-01 in the server's zone
        {R"({"time":"253402271999"})", 0, DateTime(9999, 12, 31, 23, 59, 59)},
        {R"({"time":"253402272000"})", 1, DateTime()}, // after 9999-12-31 in the server's zone
    };
    for (const Case& c : cases) {
        // Starts with a server clock already set, so the zero time expected for a refused reply
        // shows that the old one was cleared.
        engine::Seam<NetworkTime::State>::Get() = {DateTime(2026, 1, 1), now_.AddSeconds(-30)};
        // A new capture for each case, so the expected count is for that reply alone.
        const testsupport::LogCapture log;
        NetworkTime::OnAnswer(c.reply);
        EXPECT_EQ(log.Errors(), c.errors) << c.reply;
        EXPECT_EQ(NetworkTime::launch_network_datetime(), c.expected) << c.reply;
        EXPECT_EQ(NetworkTime::launch_client_datetime(), now_) << c.reply;
        if (c.errors != 0) {
            EXPECT_EQ(NetworkTime::GetNetworkDateTime(), now_) << c.reply;
        }
    }
}

TEST_F(NetworkTimeTest, AFailedRequestSetsTheClockBackToLocal) {
    reply_ = R"({"time":"0"})";
    ASSERT_TRUE(AskOnce());
    ASSERT_NE(NetworkTime::GetNetworkDateTime(), now_);
    status_ = 500;
    now_ = now_.AddSeconds(5); // and the clock left behind the answer's own time
    StepRunner::Start(NetworkTime::Initialize());
    // AskOnce would return at once here, because the first answer has already set the client time.
    // The wait looks for the moved now_ instead, which only the second result can store.
    ASSERT_TRUE(StepUntil([this] { return NetworkTime::launch_client_datetime() == now_; }));
    EXPECT_EQ(NetworkTime::launch_network_datetime(), DateTime());
    EXPECT_EQ(NetworkTime::GetNetworkDateTime(), now_);
}

TEST_F(NetworkTimeTest, WaitsOfflineOrWithoutConsentAndAsksOnce) {
    Reachable(false);
    reply_ = R"({"time":"0"})";
    StepRunner::Start(NetworkTime::Initialize());
    // 60 frames make one second. The checks come every 10 seconds, so this stretch covers those
    // near 0, 10 and 20 s, and the next one those near 30, 40 and 50 s, each with a condition
    // still unmet.
    player_.StepFrames(60 * 25); // 25 seconds offline and without consent
    Reachable(true);
    player_.StepFrames(60 * 30); // online, still without consent
    EXPECT_TRUE(server_.Requests().empty());
    PrivacyPolicyMgr::AgreePrivacyPolicy(); // 55 s in: the step looks again at its next check, near 60 s
    // Reaches about 59 s, just short of the next check, so consent alone must not have sent
    // anything yet.
    player_.StepFrames(60 * 4);
    EXPECT_TRUE(server_.Requests().empty());
    ASSERT_TRUE(StepUntil([] { return NetworkTime::launch_client_datetime() != DateTime(); }));
    // Three more waiting periods, long enough for a repeated request to show.
    player_.StepFrames(60 * 30);
    EXPECT_EQ(server_.Requests().size(), 1u); // once, never again
    EXPECT_EQ(NetworkTime::launch_network_datetime(), DateTime(1970, 1, 1, 8, 0, 0));
}

} // namespace
} // namespace game
