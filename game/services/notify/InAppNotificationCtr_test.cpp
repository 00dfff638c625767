/*
 * Plays permission requests on a simulated phone and checks which outcome follows, how often and
 * how long after the tap. Time moves only as Seconds steps the player frame by frame, and the wall
 * clock is tied to it with an offset of its own, so a test can turn one clock back without the
 * other. The last tests cover NotificationPopMgr: at which levels the offer is due and when the
 * permission counts as held.
 */
#include "game/services/notify/InAppNotificationCtr.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/framework/testing/DeviceTestFixture.h"
#include "game/services/notify/NotificationPopMgr.h"
#include "sdk/notify/NotificationService.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class InAppNotificationCtrTest : public DeviceTestFixture {
protected:
    // The wall clock runs with the player's time from now_.
    InAppNotificationCtrTest() {
        // Reads now_ at each call, so changing now_ in the middle of a test moves the wall clock
        // alone.
        engine::DateTime::SetClockSource([this] {
            return now_ + engine::TimeSpan(static_cast<int64_t>(player_.time().unscaledTime * engine::TimeSpan::TicksPerSecond));
        });
    }
    ~InAppNotificationCtrTest() override {
        // The controller is a singleton; destroying it keeps its flags and routines out of the
        // next test.
        InAppNotificationCtr::DestroySelf();
        // The source holds a pointer to this fixture and has to go before the fixture does.
        engine::DateTime::SetClockSource(nullptr);
    }

    // Taps OK: one request, whose outcome and its time after the tap are recorded.
    void Request() {
        tappedAt_ = engine::Time::realtimeSinceStartup();
        InAppNotificationCtr::Instance()->InAppNotification(engine::Action<>([this] { Outcome("success"); }),
                                                            engine::Action<>([this] { Outcome("fail"); }));
    }
    void Outcome(const std::string& what) {
        // Appended, not overwritten, so an action called twice shows as a second entry.
        outcomes_.push_back(what);
        outcomeAfter_ = engine::Time::realtimeSinceStartup() - tappedAt_;
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s gives 15 steps, where a quotient just
        // below 15 would be cut to 14.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            player_.Step(kFrame);
    }

    // One second before 03:00 on the night when summer time ends in much of Europe.
    engine::DateTime now_{2026, 10, 25, 2, 59, 59};
    double tappedAt_ = 0.0;
    // Negative until an outcome has come.
    double outcomeAfter_ = -1.0;
    std::vector<std::string> outcomes_;
};

TEST_F(InAppNotificationCtrTest, TheOutcomeFollowsTheAppsPauseAroundTheRequest) {
    using sdk::PermissionStatus;
    // The outcome and the permission are listed apart because they can differ: declining still
    // gives success, since the dialog was seen.
    struct Case {
        const char* name;
        sdk::NotificationServiceConfig phone;
        const char* outcome;
        PermissionStatus after;
    } const cases[] = {
        {"allowed in a dialog up for 1.5 s",
         {.permission = PermissionStatus::NotDetermined, .answer = PermissionStatus::Allowed, .answerSeconds = 1.5},
         "success", PermissionStatus::Allowed},
        {"declined in the dialog still counts as shown",
         {.permission = PermissionStatus::NotDetermined, .answer = PermissionStatus::Denied, .answerSeconds = 1.0},
         "success", PermissionStatus::Denied},
        {"a dialog answered within 300 ms counts as none",
         {.permission = PermissionStatus::NotDetermined, .answer = PermissionStatus::Denied, .answerSeconds = 0.25},
         "fail", PermissionStatus::Denied},
        {"a dialog left open for 5 s: the return is already recorded",
         {.permission = PermissionStatus::NotDetermined, .answer = PermissionStatus::Allowed, .answerSeconds = 5.0},
         "success", PermissionStatus::Allowed},
        {"no dialog",
         {.permission = PermissionStatus::Denied, .showsDialog = false, .requestFrames = 1},
         "fail", PermissionStatus::Denied},
        {"no request can be made",
         {.permission = PermissionStatus::Denied, .canCreateRequest = false},
         "fail", PermissionStatus::Denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer given in one case must not stand as the permission in the next.
        engine::Seam<sdk::NotificationService::State>::Reset();
        sdk::NotificationService::SetConfig(c.phone);
        outcomes_.clear();
        Request();
        // Long enough for the 5 s dialog and the waits after it.
        Seconds(7.0);
        // Comparing the whole list also proves that exactly one action ran.
        EXPECT_EQ(outcomes_, (std::vector<std::string>{c.outcome}));
        EXPECT_EQ(sdk::NotificationService::Permission(), c.after);
        EXPECT_FALSE(InAppNotificationCtr::Instance()->clicked);
    }
}

TEST_F(InAppNotificationCtrTest, APauseAfterTheWindowHasRunOutDoesNotCount) {
    sdk::NotificationService::SetConfig({.permission = sdk::PermissionStatus::Denied, .showsDialog = false});
    Request();
    Seconds(2.5);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"fail"}));
    // When the request ends early, the 0.2 s wait is not taken off the rest, so the failure comes
    // about 2.2 s after the tap; the tolerance covers that.
    EXPECT_NEAR(outcomeAfter_, 2.0, 0.25);
    // This pause lasts 1 s, enough to count as a dialog, but the request is over and it must be
    // ignored.
    player_.ReportPause(true);
    Seconds(1.0);
    player_.ReportPause(false);
    Seconds(1.0);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"fail"}));
}

TEST_F(InAppNotificationCtrTest, ARequestStillPendingPastItsWindowWithNoPauseEndsAsAFailure) {
    // The service never answers and shows nothing: without an end the prompt's touch mask would
    // be held for ever.
    sdk::NotificationService::SetConfig(
        {.permission = sdk::PermissionStatus::NotDetermined, .showsDialog = false, .requestFrames = -1});
    Request();
    // 1.9 s is just inside the 2 s window, so nothing may be reported yet; the next 0.3 s cross
    // its end.
    Seconds(1.9);
    EXPECT_TRUE(outcomes_.empty());
    Seconds(0.3);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"fail"}));
    // The extra time would reveal a second outcome from a routine left running.
    Seconds(5.0);
    EXPECT_EQ(outcomes_.size(), 1u);
}

TEST_F(InAppNotificationCtrTest, TheClocksGoingBackWhileTheDialogIsUpDoNotShortenThePause) {
    sdk::NotificationService::SetConfig(
        {.permission = sdk::PermissionStatus::NotDetermined, .answer = sdk::PermissionStatus::Allowed, .answerSeconds = 1.5});
    Request();
    // The dialog stays up for 1.5 s, so the clock changes while it is open.
    Seconds(0.5);
    // 03:00 summer time becomes 02:00 winter time while the player reads the dialog.
    now_ = now_ - engine::TimeSpan(engine::TimeSpan::TicksPerHour);
    Seconds(3.0);
    // On the wall clock the pause would come out near 1.5 - 3600 s, far below 400 ms; success
    // shows that it is not used.
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"success"}));
}

TEST(NotificationPopMgrTest, TheOfferIsDueAtTheFixedCountsThenEveryTwoHundredLevels) {
    // 200 and 300 are due as single counts, but from 400 on only steps of 200 are, which is why
    // 500 and 700 stand in the other list.
    for (const int32_t due : {7, 15, 35, 55, 85, 135, 200, 300, 400, 600, 800, 1000})
        EXPECT_TRUE(NotificationPopMgr::IsOfferLevel(due)) << due;
    for (const int32_t not_due : {0, 1, 6, 8, 100, 399, 401, 500, 601, 700, 900})
        EXPECT_FALSE(NotificationPopMgr::IsOfferLevel(not_due)) << not_due;
}

class NotificationPermissionTest : public DeviceTestFixture {};

TEST_F(NotificationPermissionTest, BelowAndroid13OrWithThePermissionThePromptIsNeverDue) {
    struct Case {
        bool android13;
        sdk::PermissionStatus permission;
        bool missing;
    } const cases[] = {
        {false, sdk::PermissionStatus::Denied, false},
        {true, sdk::PermissionStatus::Allowed, false},
        {true, sdk::PermissionStatus::Denied, true},
        {true, sdk::PermissionStatus::NotDetermined, true},
    };
    for (const Case& c : cases) {
        Phone({.android13OrNewer = c.android13});
        Permission(c.permission);
        // The check tells whether the permission is held, so it is negated to compare with the
        // column.
        EXPECT_EQ(!NotificationPopMgr::CheckHasNotificationPermission(), c.missing) << c.android13;
    }
}

} // namespace
} // namespace game
