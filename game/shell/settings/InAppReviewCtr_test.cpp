#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/system/DateTime.h"
#include "engine/system/NetworkReachability.h"
#include "game/shell/settings/InAppReviewCtr.h"
#include "sdk/review/ReviewService.h"

namespace game {
namespace {

// The review controller against the stand-in service, on a player whose fake clock also drives
// the calendar, so the pause lengths the controller measures are the frames' times.
class InAppReviewCtrTest : public ::testing::Test {
protected:
    InAppReviewCtrTest() {
        engine::Seam<sdk::ReviewManager::State>::Reset();
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
        player_ = std::make_unique<engine::Player>();
        engine::Player* player = player_.get();
        const engine::DateTime start(2026, 3, 1, 12, 0, 0);
        engine::DateTime::SetClockSource([player, start] {
            return start + engine::TimeSpan(static_cast<int64_t>(player->time().unscaledTime * engine::TimeSpan::TicksPerSecond));
        });
    }
    ~InAppReviewCtrTest() override {
        InAppReviewCtr::DestroySelf();
        player_.reset();
        engine::DateTime::SetClockSource(nullptr);
        engine::Seam<engine::NetworkReachability::State>::Get().fixed = std::nullopt;
        engine::Seam<sdk::ReviewManager::State>::Reset();
    }

    // Starts a request whose answers are counted.
    void Request() {
        InAppReviewCtr::Instance()->InAppReview([this] { ++successes_; }, [this] { ++failures_; });
    }
    // Frames of `dt` seconds until one handler answered, at most `seconds` of them.
    void RunUntilAnswered(double seconds, double dt = 0.1) {
        for (double t = 0; t < seconds && successes_ + failures_ == 0; t += dt) player_->Step(dt);
    }

    std::unique_ptr<engine::Player> player_;
    int successes_ = 0;
    int failures_ = 0;
};

TEST_F(InAppReviewCtrTest, APauseLongEnoughAfterTheFlowCountsAsSuccessAShortOneAsFailure) {
    struct Case {
        double pause;
        bool success;
    };
    for (const Case& c : {Case{0.5, true}, Case{0.3, false}}) {
        SCOPED_TRACE(c.pause);
        successes_ = failures_ = 0;
        // The flow completes 1000 ms after the click: 0.5 s to ask, 0.5 s to launch.
        sdk::ReviewManager::SetConfig({.requestFrames = 5, .launchFrames = 5, .pauseSeconds = c.pause});
        Request();
        EXPECT_TRUE(InAppReviewCtr::Instance()->clicked);
        RunUntilAnswered(5.0);
        EXPECT_EQ(successes_, c.success ? 1 : 0);
        EXPECT_EQ(failures_, c.success ? 0 : 1);
        EXPECT_FALSE(InAppReviewCtr::Instance()->clicked);
        // Nothing answers twice.
        player_->StepFrames(40, 0.1);
        EXPECT_EQ(successes_ + failures_, 1);
    }
    EXPECT_EQ(sdk::ReviewManager::Calls(),
              (std::vector<std::string>{"Create()", "RequestReviewFlow()", "LaunchReviewFlow(1)", "Create()",
                                        "RequestReviewFlow()", "LaunchReviewFlow(2)"}));
}

TEST_F(InAppReviewCtrTest, NoPauseWithinTheRestTimeIsAFailureOnceItRunsOut) {
    sdk::ReviewManager::SetConfig({.requestFrames = 5, .launchFrames = 5});
    Request();
    // Finished at 1.0 s after the click: 1.5 s of rest time.
    player_->StepFrames(10, 0.1);
    player_->StepFrames(14, 0.1);
    EXPECT_EQ(failures_, 0);
    player_->StepFrames(2, 0.1);
    EXPECT_EQ(failures_, 1);
    EXPECT_EQ(successes_, 0);
}

TEST_F(InAppReviewCtrTest, FailuresOfTheServiceAnswerThroughTheFailureHandler) {
    struct Case {
        const char* name;
        sdk::ReviewServiceConfig config;
        bool reachable;
        double dt;
        const char* line; // the log line of the failure, when there is one
    };
    const std::vector<Case> cases = {
        {"no network", {}, false, 0.1, nullptr},
        {"manager raises", {.createError = std::string("binder died")}, true, 0.1,
         "[Rate]: [In App Review] Error Awake InAppReview Exception Fail binder died"},
        {"no manager", {.createGivesNull = true}, true, 0.1,
         "[Rate]: [In App Review] Error Awake InAppReview Fail ReviewManager null"},
        {"request never ends", {.requestFrames = -1}, true, 0.1,
         "[Rate]: [In App Review] Waning Awake InAppReview Fail requestFlowOperation overtime"},
        {"request error", {.requestError = sdk::ReviewErrorCode::NetworkError}, true, 0.1,
         "[Rate]: [In App Review] Waning Awake InAppReview Fail RequestReviewFlowNetworkError"},
        {"request without result", {.requestGivesInfo = false}, true, 0.1,
         "[Rate]: [In App Review] Waning Awake InAppReview Fail PlayReviewInfo null"},
        {"launch never ends", {.launchFrames = -1}, true, 0.1,
         "[Rate]: [In App Review] Waning Awake InAppReview Fail launchFlowOperation overtime"},
        {"launch error", {.launchError = sdk::ReviewErrorCode::InternalError}, true, 0.1,
         "[Rate]: [In App Review] Waning Awake InAppReview Fail launchFlowOperation InternalError"},
        // Done 2 ms after the click: the sheet was never shown.
        {"early finish", {.requestFrames = 1, .launchFrames = 1, .pauseSeconds = 0.5}, true, 0.001, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        successes_ = failures_ = 0;
        testsupport::LogCapture log;
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            c.reachable ? engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork
                        : engine::NetworkReachabilityKind::NotReachable;
        sdk::ReviewManager::SetConfig(c.config);
        Request();
        // The early finish fails at once, without waiting out the rest time.
        RunUntilAnswered(c.dt < 0.01 ? 0.003 : 5.0, c.dt);
        EXPECT_EQ(failures_, 1);
        EXPECT_EQ(successes_, 0);
        if (c.line != nullptr) {
            EXPECT_EQ(log.CountContaining(c.line), 1);
        }
        EXPECT_FALSE(InAppReviewCtr::Instance()->clicked);
        // Let a reported pause come back before the next case.
        player_->StepFrames(10, 0.1);
    }
}

TEST_F(InAppReviewCtrTest, ASecondRequestWhileOneRunsFailsAtOnceAndTheFirstStillAnswers) {
    sdk::ReviewManager::SetConfig({.requestFrames = 5, .launchFrames = 5, .pauseSeconds = 0.5});
    Request();
    player_->StepFrames(2, 0.1);
    int secondSuccess = 0, secondFailure = 0;
    InAppReviewCtr::Instance()->InAppReview([&] { ++secondSuccess; }, [&] { ++secondFailure; });
    EXPECT_EQ(secondFailure, 1);
    EXPECT_EQ(secondSuccess, 0);
    RunUntilAnswered(5.0);
    EXPECT_EQ(successes_, 1);
    EXPECT_EQ(failures_, 0);
    EXPECT_EQ(secondFailure + secondSuccess, 1);
}

TEST_F(InAppReviewCtrTest, AResumeCountsOnlyAfterAPauseSeenDuringTheRequest) {
    // The game was paused before the request and comes back during it: that is not the sheet.
    InAppReviewCtr::Instance();
    player_->ReportPause(true);
    player_->Step(0.1);
    sdk::ReviewManager::SetConfig({.requestFrames = 5, .launchFrames = 5});
    Request();
    player_->StepFrames(12, 0.1);
    player_->ReportPause(false);
    RunUntilAnswered(5.0);
    EXPECT_EQ(successes_, 0);
    EXPECT_EQ(failures_, 1);
}

} // namespace
} // namespace game
