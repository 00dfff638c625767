/*
 * Drives the calendar with a clock the test sets by hand and a player stepped by hand, and records
 * the crossing events in the order they are raised. A test can end one run and start another on
 * the same stored preferences, which shows what is remembered. Listeners are in place before the
 * manager starts, so events raised at the application start are caught too.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/time/DateTimeUtil.h"

namespace game {
namespace {

using engine::DateTime;

// Global because the listeners are free functions with no object to write to; Start empties it for
// each run.
std::vector<AppEvent> g_dateEvents;
// One function per event, since the event itself isn't passed to the listener; the template
// argument says which one to record.
template <AppEvent E> void RecordDateEvent() {
    g_dateEvents.push_back(E);
}

class DateMgrTest : public ::testing::Test {
protected:
    DateMgrTest() {
        now_ = DateTime(2023, 12, 30, 23, 59, 0); // a Saturday
        // The clock reads now_ at each call, so assigning now_ is enough to move time. It must be
        // in place before Start.
        DateTime::SetClockSource([this] { return now_; });
        Start();
    }
    ~DateMgrTest() override {
        Stop();
        // The clock source captured this fixture, so it must not outlive it.
        DateTime::SetClockSource(nullptr);
        engine::Seam<engine::NetworkReachability::State>::Get().fixed = std::nullopt;
    }
    // The hub is reset before the listeners are added, so none is registered twice. The player
    // must exist before the first DateMgr::Instance(), whose constructor picks up the current
    // player.
    void Start() {
        engine::Seam<AppEventHub::State>::Reset();
        g_dateEvents.clear();
        player_ = std::make_unique<engine::Player>();
        // MoveTo steps 10 seconds in a single frame; the limit is set well above that so the step
        // isn't cut short.
        engine::Time::SetMaximumDeltaTime(100.0f);
        for (const AppEvent e :
             {AppEvent::OnCrossYear, AppEvent::OnCrossMonth, AppEvent::OnCrossDay, AppEvent::OnCrossWeek})
            AppEventHub::Instance().Register(e, Listener(e));
    }
    static engine::Action<> Listener(AppEvent e) {
        switch (e) {
        case AppEvent::OnCrossYear:
            return engine::Action<>::Bind<&RecordDateEvent<AppEvent::OnCrossYear>>();
        case AppEvent::OnCrossMonth:
            return engine::Action<>::Bind<&RecordDateEvent<AppEvent::OnCrossMonth>>();
        case AppEvent::OnCrossDay:
            return engine::Action<>::Bind<&RecordDateEvent<AppEvent::OnCrossDay>>();
        default:
            return engine::Action<>::Bind<&RecordDateEvent<AppEvent::OnCrossWeek>>();
        }
    }
    // The order matters: DateMgr goes first, while its player and the hub are still there, because
    // its destructor unregisters from the hub and gives back its frame hook. The preferences are
    // saved before the store is reopened, so the next run finds them.
    void Stop() {
        testsupport::Forget<DateMgr>();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
        PrefsUtil::Save();
        folder_.Restart();
    }
    // Initialize comes before the trigger, because it registers the handler that OnAppStart has to
    // reach.
    DateMgr& Launch() {
        DateMgr& mgr = DateMgr::Instance();
        mgr.Initialize();
        AppEventHub::Instance().Trigger(AppEvent::OnAppStart);
        return mgr;
    }
    // Moves the clock and lets the 10-second check run.
    void MoveTo(DateTime t) {
        now_ = t;
        player_->Step(10.0);
    }

    // Declared first, so it is destroyed last, after the player.
    engine::PrefsTestFolder folder_;
    DateTime now_;
    std::unique_ptr<engine::Player> player_;
};

// Follows the first-start mark across two runs: absent after Initialize, written by OnAppStart,
// found by the next run.
TEST_F(DateMgrTest, FirstStartIsMarkedAtTheApplicationStartAndRemembered) {
    DateMgr& mgr = DateMgr::Instance();
    mgr.Initialize();
    EXPECT_TRUE(mgr.IsFirstStart());
    EXPECT_EQ(mgr.InstallDate(), now_);
    EXPECT_FALSE(PrefsUtil::HasKey(DateMgr::KEY_FIRST_START));
    // The install time is stored at once, unlike the first-start mark, which waits for OnAppStart.
    EXPECT_EQ(PrefsUtil::GetString(DateMgr::KEY_FIRST_START_TIME_S, ""),
              std::to_string(DateTimeUtil::ToData_Seconds(now_)));
    EXPECT_FALSE(PrefsUtil::HasKey(DateMgr::KEY_DATE_DATA));
    AppEventHub::Instance().Trigger(AppEvent::OnAppStart);
    EXPECT_EQ(PrefsUtil::GetString(DateMgr::KEY_FIRST_START, ""), "FALSE");
    EXPECT_TRUE(g_dateEvents.empty());
    EXPECT_FALSE(PrefsUtil::HasKey(DateMgr::KEY_DATE_DATA)); // no change seen yet
    const DateTime installed = now_;
    Stop();
    now_ = DateTime(2024, 2, 1, 12, 0, 0);
    Start();
    DateMgr& again = Launch();
    EXPECT_FALSE(again.IsFirstStart());
    // Equal to the tick because the test clock has no fraction of a second; the store keeps whole
    // seconds.
    EXPECT_EQ(again.InstallDate(), installed);
    EXPECT_EQ(again.InstalledSeconds(), (now_ - installed).Ticks() / engine::TimeSpan::TicksPerSecond);
}

TEST_F(DateMgrTest, CrossingsUnderAMovedClock) {
    DateMgr& mgr = Launch();
    // 30 December is day 364 of the 365 days of 2023.
    EXPECT_EQ(mgr.CurDay(), 364);
    EXPECT_EQ(mgr.CurYear(), 2023);
    // Saturday 23:59 to Sunday 1 January: a new year, month, day and week.
    MoveTo(DateTime(2024, 1, 1, 0, 0, 5));
    EXPECT_EQ(g_dateEvents, (std::vector<AppEvent>{AppEvent::OnCrossYear, AppEvent::OnCrossMonth,
                                                   AppEvent::OnCrossDay, AppEvent::OnCrossWeek}));
    g_dateEvents.clear();
    EXPECT_EQ(mgr.CurYear(), 2024);
    EXPECT_EQ(mgr.CurDay(), 1);
    // 1 January 2024 is 365 days after the epoch, and 365 / 7 gives week 52; 30 December, at 363
    // days, was week 51.
    EXPECT_EQ(PrefsUtil::GetString(DateMgr::KEY_DATE_DATA, ""), "1,52,1,2024");
    MoveTo(DateTime(2024, 1, 1, 18, 0, 0)); // same day
    EXPECT_TRUE(g_dateEvents.empty());
    MoveTo(DateTime(2024, 1, 2, 0, 0, 1)); // a day, not a week
    EXPECT_EQ(g_dateEvents, (std::vector<AppEvent>{AppEvent::OnCrossDay}));
    g_dateEvents.clear();
    // 396 days after the epoch is week 56, four weeks on from 52, yet OnCrossWeek comes once.
    MoveTo(DateTime(2024, 2, 1)); // a month
    EXPECT_EQ(g_dateEvents,
              (std::vector<AppEvent>{AppEvent::OnCrossMonth, AppEvent::OnCrossDay, AppEvent::OnCrossWeek}));
    g_dateEvents.clear();
    // 399 days is exactly 57 weeks, so this is the first day of the new week.
    MoveTo(DateTime(2024, 2, 4)); // Sunday: a day and a week
    EXPECT_EQ(g_dateEvents, (std::vector<AppEvent>{AppEvent::OnCrossDay, AppEvent::OnCrossWeek}));
    // The calendar is restored from the store at the next start.
    Stop();
    Start();
    DateMgr& again = DateMgr::Instance();
    again.Initialize();
    // Day of the year, not of the month: 31 + 4 = 35.
    EXPECT_EQ(again.CurDay(), 35);
    EXPECT_EQ(again.CurMonth(), 2);
    EXPECT_EQ(again.CurWeek(), DateTimeUtil::ToData_Weeks(DateTime(2024, 2, 4)));
}

TEST_F(DateMgrTest, AClockSetBackLogsOnceAndRaisesNothing) {
    now_ = DateTime(2024, 5, 10, 12, 0, 0);
    DateMgr& mgr = Launch();
    testsupport::LogCapture log;
    // The first two moves go back a day within the year (130 against 131) and the third goes back
    // a year, so both ways into the backward check run, with one log line for all three.
    MoveTo(DateTime(2024, 5, 9, 12, 0, 0));
    MoveTo(DateTime(2024, 5, 9, 13, 0, 0));
    MoveTo(DateTime(2023, 5, 9, 13, 0, 0));
    EXPECT_EQ(log.CountContaining("[DataModule]: DateTime.now less than storage dateTime."), 1);
    MoveTo(DateTime(2024, 5, 10, 18, 0, 0)); // back to the stored day
    // The stored day stayed at 131 throughout, so reaching it again is no crossing.
    EXPECT_TRUE(g_dateEvents.empty());
    EXPECT_EQ(mgr.CurDay(), DateTime(2024, 5, 10).DayOfYear());
}

TEST_F(DateMgrTest, MalformedStoredValuesFallBackToNow) {
    // In turn: too few parts, a part that is no number, an empty text, too many parts.
    for (const char* bad : {"1,2,3", "1,2,3,x", "", "1,2,3,4,5"}) {
        PrefsUtil::SetString(DateMgr::KEY_DATE_DATA, bad);
        PrefsUtil::SetString(DateMgr::KEY_FIRST_START_TIME_S, "12.5");
        DateMgr& mgr = DateMgr::Instance();
        mgr.Initialize();
        EXPECT_EQ(mgr.CurDay(), now_.DayOfYear()) << bad;
        EXPECT_EQ(mgr.CurYear(), 2023);
        EXPECT_EQ(mgr.InstallDate(), now_);
        EXPECT_EQ(PrefsUtil::GetString(DateMgr::KEY_FIRST_START_TIME_S, ""),
                  std::to_string(DateTimeUtil::ToData_Seconds(now_)));
        // The manager goes before the hub, as its destructor unregisters there. A fresh one is
        // needed for the next value, since Initialize works once per object.
        testsupport::Forget<DateMgr>();
        engine::Seam<AppEventHub::State>::Reset();
    }
}

// Wi-Fi and mobile data both count as reachable. Initialize isn't needed, because the answer
// doesn't use the calendar.
TEST_F(DateMgrTest, InternetReachability) {
    engine::Seam<engine::NetworkReachability::State>::Get().fixed =
        engine::NetworkReachabilityKind::NotReachable;
    EXPECT_FALSE(DateMgr::Instance().InternetReachability());
    engine::Seam<engine::NetworkReachability::State>::Get().fixed =
        engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
    EXPECT_TRUE(DateMgr::Instance().InternetReachability());
    engine::Seam<engine::NetworkReachability::State>::Get().fixed =
        engine::NetworkReachabilityKind::ReachableViaCarrierDataNetwork;
    EXPECT_TRUE(DateMgr::Instance().InternetReachability());
}

} // namespace
} // namespace game
