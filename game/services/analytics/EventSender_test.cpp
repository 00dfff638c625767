/*
 * Checks EventSender from the record text up to the batches that arrive at a loopback backend. The
 * tests log events, set consent, connection or backend answers, then step the player until posts
 * arrive or fail, because answers come in only while it runs. CachedCount and FailedCount show
 * where a record waits in the meantime: in the cache as a record, or on the kept list as a
 * finished batch.
 */
#include "game/services/analytics/EventSender.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/system/DateTime.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/testing/ServicesTestFixture.h"
#include "sdk/social/SocialSdk.h"

namespace game {
namespace {

using nlohmann::json;

class EventSenderTest : public ServicesTestFixture {
protected:
    // Logs for the backend only, so the SDKs play no part. The names are the prefix and an index:
    // E0, E1 and so on.
    static void LogBatched(int32_t n, const std::string& prefix = "E") {
        for (int32_t i = 0; i < n; ++i)
            EventSender::LogEvent(prefix + std::to_string(i), nullptr, true);
    }
    static void Immediate(const std::string& name) { EventSender::SendSelfEventAtOnce(name, nullptr); }
    // Waits for exactly n kept batches, so it also fails when the count jumps past n.
    bool StepUntilFailed(size_t n) {
        return StepUntil([&] { return EventSender::FailedCount() == n; });
    }
};

TEST_F(EventSenderTest, RecordCarriesTimeNameAndTypedParametersInOrder) {
    AnalyticsParamList params;
    params.push_back(std::make_unique<AnalyticsParam>("t", std::string("text")));
    params.push_back(std::make_unique<AnalyticsParam>("i", int32_t{-7}));
    // 1 << 40 is 1099511627776, too large for 32 bits, so a value cut to int32_t on its way into
    // the record would show.
    params.push_back(std::make_unique<AnalyticsParam>("l", int64_t{1} << 40));
    params.push_back(std::make_unique<AnalyticsParam>("d", 0.25));
    // An empty parameter still takes its place in the record, with an empty name and the text
    // "null".
    params.push_back(std::make_unique<AnalyticsParam>());
    params.push_back(std::make_unique<AnalyticsParam>("t", std::string("again")));
    // Compares the whole text, which pins the member order as well as the values. It can match
    // only while the clock stands at the expected time.
    EXPECT_EQ(EventSender::BuildRecord("ev", &params).dump(),
              R"({"time":"2026-12-30 07:05:09","eventName":"ev","parameters":[{"name":"t","value":"text"},)"
              R"({"name":"i","value":-7},{"name":"l","value":1099511627776},{"name":"d","value":0.25},)"
              R"({"name":"","value":"null"},{"name":"t","value":"again"}]})");
    // Without parameters, absent or empty, there is no "parameters" member at all.
    const AnalyticsParamList none;
    EXPECT_EQ(EventSender::BuildRecord("C_S", &none).dump(), R"({"time":"2026-12-30 07:05:09","eventName":"C_S"})");
    EXPECT_EQ(EventSender::BuildRecord("C_S", nullptr).dump(), R"({"time":"2026-12-30 07:05:09","eventName":"C_S"})");
}

TEST_F(EventSenderTest, EveryFifthRecordSendsTheCacheAsOneBatch) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    // One short of the limit: the cache is sent when a record makes it five, which F0 does below.
    LogBatched(4);
    EXPECT_EQ(EventSender::CachedCount(), 4u);
    LogBatched(1, "F");
    // Empty at once, before any frame has run, because the cache is cleared before the post is
    // made.
    EXPECT_EQ(EventSender::CachedCount(), 0u);
    LogBatched(1, "G");
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 1));
    EXPECT_EQ(backend_.BatchSizes(), std::vector<size_t>({5}));
    EXPECT_EQ(backend_.EventNames(), std::vector<std::string>({"E0", "E1", "E2", "E3", "F0"}));
    EXPECT_EQ(EventSender::CachedCount(), 1u); // the sixth starts a new cache
    EXPECT_EQ(backend_.ReceivedAt("/qel/dots")[0].deviceInfo, json::parse(PrivacyPolicyMgr::GetBasicInfo().ConstantInfoStr()));
}

TEST_F(EventSenderTest, EventsNotOnlyForTheBackendReachTheSdksWithOneValuePerName) {
    engine::Seam<sdk::SocialSdk::State>::Reset();
    MgrFacebook::FacebookReady = true;
    AnalyticsParamList params;
    params.push_back(std::make_unique<AnalyticsParam>("a", int32_t{1}));
    // The repeated name, the empty name and the parameter without either should all be missing
    // from the SDK call, which leaves a=1.
    params.push_back(std::make_unique<AnalyticsParam>("a", int32_t{2}));
    params.push_back(std::make_unique<AnalyticsParam>("", std::string("nameless")));
    params.push_back(std::make_unique<AnalyticsParam>());
    EventSender::LogEvent("dup", &params, false);
    EventSender::LogEvent("self", &params, true);
    // The flag is static and would carry over into later tests.
    MgrFacebook::FacebookReady = false;
    // The "self" event is absent here, as it was logged for the backend only, yet both events are
    // in the cache.
    EXPECT_EQ(sdk::SocialSdk::Calls(), std::vector<std::string>({"LogAppEvent(dup, a=1)"}));
    EXPECT_EQ(EventSender::CachedCount(), 2u);
    // The backend record drops nothing: both values of "a", the nameless one and the empty one
    // make four.
    EXPECT_EQ(EventSender::BuildRecord("dup", &params)["parameters"].size(), 4u);
}

TEST_F(EventSenderTest, EmptyNameIsDropped) {
    // With consent given and the cache empty, a count of 0 can only mean that the event was never
    // cached.
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    EventSender::LogEvent("", nullptr, true);
    EXPECT_EQ(EventSender::CachedCount(), 0u);
}

TEST_F(EventSenderTest, WithoutConsentRecordsWaitAndGoUpAsOneBatchAfterIt) {
    struct Case {
        const char* name;
        void (*afterConsent)();
        // The next event is cached before the check, so it travels with the ten waiting records
        // and makes 11; a move to the background adds no record and sends 10.
        size_t batch;
    } const cases[] = {
        {"the next event", [] { EventSender::LogEvent("next", nullptr, true); }, 11},
        {"a move to the background", [] { EventSender::SendCacheEventToServer(); }, 10},
    };
    for (const Case& c : cases) {
        // The second case must start without the consent given in the first, so the stored
        // preferences and the policy state are cleared along with the cache.
        engine::Seam<EventSender::State>::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Seam<PrivacyPolicyMgr::State>::Reset();
        // The backend keeps its history across the cases, so what arrives is counted from here.
        const size_t before = backend_.CountAt("/qel/dots");
        // Twice the batch size: from the fifth record on each event tries to send and is stopped
        // by the missing consent.
        LogBatched(10);
        EventSender::SendCacheEventToServer(); // a pause before consent sends nothing
        EXPECT_EQ(EventSender::CachedCount(), 10u) << c.name;
        PrivacyPolicyMgr::AgreePrivacyPolicy();
        c.afterConsent();
        EXPECT_EQ(EventSender::CachedCount(), 0u) << c.name;
        ASSERT_TRUE(StepUntilReceived("/qel/dots", before + 1)) << c.name;
        EXPECT_EQ(backend_.BatchSizes().back(), c.batch) << c.name;
        // Exactly one more post, so the ten records were not split into batches of five.
        EXPECT_EQ(backend_.CountAt("/qel/dots"), before + 1) << c.name;
    }
}

TEST_F(EventSenderTest, MoveToTheBackgroundFlushesWhatIsCached) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    EventSender::SendCacheEventToServer(); // nothing cached: nothing posted
    LogBatched(2);
    EventSender::SendCacheEventToServer();
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 1));
    // A single batch of two also shows that the flush of the empty cache posted nothing.
    EXPECT_EQ(backend_.BatchSizes(), std::vector<size_t>({2}));
    EXPECT_EQ(EventSender::CachedCount(), 0u);
}

TEST_F(EventSenderTest, ImmediateEventHeldOfflineGoesUpAfterTheNextOneOnline) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    SetOnline(false);
    Immediate("first");
    EXPECT_EQ(EventSender::FailedCount(), 1u);
    SetOnline(true);
    Immediate("second");
    // Checked before any frame has run: the kept batch leaves the list as soon as its resend
    // starts, not when the answer comes.
    EXPECT_EQ(EventSender::FailedCount(), 0u);
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 2));
    // Both posts are in flight at once, so they may reach the backend in either order.
    std::vector<std::string> names = backend_.EventNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"first", "second"}));
    EXPECT_EQ(backend_.BatchSizes(), std::vector<size_t>({1, 1}));
    EXPECT_EQ(EventSender::FailedCount(), 0u);
}

TEST_F(EventSenderTest, ImmediateEventWithoutConsentIsKeptForTheResend) {
    Immediate("early");
    EXPECT_EQ(EventSender::FailedCount(), 1u);
    // Gives a wrongly started post some frames to arrive before the count is taken.
    player_.StepFrames(3);
    EXPECT_EQ(backend_.CountAt("/qel/dots"), 0u);
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    // Agreeing to the policy does not send kept batches by itself; a resend has to be asked for.
    EventSender::TryResendCache();
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 1));
    EXPECT_EQ(backend_.EventNames(), std::vector<std::string>({"early"}));
}

TEST_F(EventSenderTest, FailedPostsOfEitherPathAreKeptAndResentUnchanged) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    struct Case {
        const char* name;
        // Takes a function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*failNext)(testsupport::LoopbackBackend&);
    } const cases[] = {
        {"500", [](testsupport::LoopbackBackend& b) { b.Fail("/qel/dots", 500); }},
        {"cut", [](testsupport::LoopbackBackend& b) { b.Cut("/qel/dots"); }},
    };
    for (const Case& c : cases) {
        engine::Seam<EventSender::State>::Reset();
        const size_t before = backend_.CountAt("/qel/dots");
        c.failNext(backend_);
        LogBatched(5);    // a batch of five
        Immediate("now"); // and one at once
        // Both posts have to come back as failed before the backend is set to answer normally;
        // otherwise one could succeed at the first try.
        ASSERT_TRUE(StepUntilFailed(2)) << c.name;
        backend_.Answer("/qel/dots", "{}");
        EventSender::TryResendCache();
        // One goes at a time: the other waits for its answer.
        EXPECT_EQ(EventSender::FailedCount(), 1u) << c.name;
        // Two failed posts and two resends make four. Only the first resend is started here; its
        // success starts the second.
        ASSERT_TRUE(StepUntilReceived("/qel/dots", before + 4)) << c.name;
        EXPECT_EQ(EventSender::FailedCount(), 0u) << c.name;
        const auto got = backend_.ReceivedAt("/qel/dots");
        // The resent batches are the very texts that failed, batch size and all.
        std::multiset<std::string> failed{got[before].data.dump(), got[before + 1].data.dump()};
        std::multiset<std::string> resent{got[before + 2].data.dump(), got[before + 3].data.dump()};
        EXPECT_EQ(failed, resent) << c.name;
    }
}

// Each immediate event resent every kept batch, so a failing backend drew posts growing with the
// square of the events; now one kept batch is in flight at a time, and never twice at once.
TEST_F(EventSenderTest, AgainstAFailingBackendKeptBatchesAreResentOneAtATime) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    backend_.Fail("/qel/dots", 500);
    constexpr size_t kEvents = 40;
    for (size_t i = 0; i < kEvents; ++i) {
        Immediate("e" + std::to_string(i));
        // Lets the answers come in before the next event, so that the failed resend is back on the
        // list and a new one may start.
        ASSERT_TRUE(Settle());
    }
    // Each event posted itself and at most one kept batch.
    EXPECT_LE(backend_.CountAt("/qel/dots"), 2 * kEvents);
    // A failed resend puts back the batch it took, so the list grows by one per event.
    EXPECT_EQ(EventSender::FailedCount(), kEvents);

    // A backend that stores a batch and then cuts its answer: while a resend is out, further
    // immediate events send no second copy of it.
    backend_.Hold("/qel/dots");
    const size_t before = backend_.CountAt("/qel/dots");
    for (int i = 0; i < 3; ++i) Immediate("held" + std::to_string(i));
    // The three events post themselves, but only the first starts a resend; the other two find it
    // still in flight. That makes four held posts.
    ASSERT_TRUE(StepUntil([&] { return backend_.HeldCount("/qel/dots") == 4; }));
    backend_.Cut("/qel/dots");
    backend_.Release("/qel/dots");
    ASSERT_TRUE(Settle());
    const auto got = backend_.ReceivedAt("/qel/dots");
    std::multiset<std::string> resent;
    for (size_t i = before; i < got.size(); ++i) resent.insert(got[i].data.dump());
    // The event names differ, so two equal texts could only be the same batch sent twice.
    for (const std::string& text : resent) EXPECT_EQ(resent.count(text), 1u) << text;
    EXPECT_EQ(got.size() - before, 4u) << "three events and one kept batch";
}

// One record holding a byte that is not UTF-8 threw at every later upload while it stayed cached;
// it goes up with the byte replaced, and the cache goes on.
TEST_F(EventSenderTest, ARecordWithAnOddByteNeitherThrowsNorJamsTheCache) {
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    LogBatched(3);
    AnalyticsParamList params;
    // 0xE9 followed by a slash is not valid UTF-8. The event name below ends in such a byte too,
    // so both names and values are covered.
    params.push_back(std::make_unique<AnalyticsParam>("path", std::string("/tmp/caf\xE9/shot.png")));
    EXPECT_NO_THROW(EventSender::LogEvent("bad\xFF", &params, true));
    // The fifth record after E0 to E2 and the bad one, so the batch that contains the odd bytes is
    // built during this call.
    EXPECT_NO_THROW(EventSender::LogEvent("after", nullptr, true));
    EXPECT_EQ(EventSender::CachedCount(), 0u);
    EXPECT_NO_THROW(LogBatched(5, "G"));
    EXPECT_NO_THROW(EventSender::SendSelfEventAtOnce("now\xC3", &params));
    ASSERT_TRUE(StepUntilReceived("/qel/dots", 3));
    const std::vector<std::string> names = backend_.EventNames();
    // Two batches of five and the immediate event: 5 + 5 + 1 = 11.
    EXPECT_EQ(names.size(), 11u);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, which stands where the odd
    // byte was.
    EXPECT_NE(std::find(names.begin(), names.end(), "bad\xEF\xBF\xBD"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "now\xEF\xBF\xBD"), names.end());
}

TEST_F(EventSenderTest, WithoutABackendPostsFailHonestlyAndNothingIsLost) {
    // Points the posts at a loopback port where nothing listens, so they fail without any answer
    // from a server.
    engine::Seam<BackendEndpoints::State>::Get().values = std::make_unique<BackendEndpoints::Values>(
        BackendEndpoints::Values{"http://127.0.0.1:" + std::to_string(engine::UnusedLoopbackPort()), kBodyKey});
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    LogBatched(5);
    Immediate("now");
    // The batch of five and the immediate event are kept as two separate batches.
    ASSERT_TRUE(StepUntilFailed(2));
    // The five records now wait inside their kept batch and were not put back into the cache, so
    // they cannot go up twice.
    EXPECT_EQ(EventSender::CachedCount(), 0u);
}

} // namespace
} // namespace game
