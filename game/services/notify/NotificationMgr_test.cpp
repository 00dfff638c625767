/*
 * Drives the notification manager and its sender under a clock that the test sets, then reads back
 * what the notification service holds. The fixture starts each test in English at 09:00 on 30
 * December 2026, and a test moves time by assigning now_. Pause queues and sends the reminders in
 * one step, and FireTimes turns the result into short wall-clock strings to compare. The
 * clock-change test also pins the exact UTC milliseconds, which a wall-clock string alone could
 * not prove.
 */
#include "game/services/notify/NotificationMgr.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/DeviceTestFixture.h"
#include "game/framework/testing/Forget.h"
#include "sdk/notify/NotificationService.h"

namespace game {
namespace {

// The machine's local time zone for the length of a test.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own zone state, and tzset makes it read the changed TZ again.
        tzset();
    }
    ~LocalZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all. The destructor then removes the variable, because an unset
    // TZ and an empty one mean different things to the C library.
    std::optional<std::string> old_;
};

class NotificationMgrTest : public DeviceTestFixture {
protected:
    NotificationMgrTest() {
        // Both singletons are forgotten here and again in the destructor, so that queue, channel
        // flag and language do not carry over from one test to the next.
        testsupport::Forget<NotificationMgr>();
        testsupport::Forget<LocalizationManager>();
        LocalizationManager::Instance().Initialize();
        LocalizationManager::Instance().ChangeLocalization(LocalizationType::en);
        // The lambda captures this and reads now_ at each call, so assigning now_ is enough to
        // move the clock.
        engine::DateTime::SetClockSource([this] { return now_; });
    }
    ~NotificationMgrTest() override {
        // The clock source points into this fixture, so it has to be detached before now_ is
        // destroyed.
        engine::DateTime::SetClockSource(nullptr);
        testsupport::Forget<NotificationMgr>();
        testsupport::Forget<LocalizationManager>();
    }
    // What the focus controller does on each move to the background.
    static void Pause() {
        NotificationMgr::Instance().JoinBaseNotifications();
        NotificationMgr::Instance().SendAll();
    }
    // Gives one "month-day hour:minute:second" string per scheduled notification, in the order the
    // service lists them. Year and milliseconds are left out.
    static std::vector<std::string> FireTimes() {
        std::vector<std::string> out;
        for (const sdk::ScheduledNotification& n : sdk::NotificationService::Scheduled()) {
            const engine::DateTime t = sdk::NotificationService::FromUnixMs(n.fireTimeMs);
            char text[32];
            std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d", t.Month(), t.Day(), t.Hour(), t.Minute(),
                          t.Second());
            out.push_back(text);
        }
        return out;
    }

    testsupport::LocalizationTestBundles bundles_;
    engine::DateTime now_{2026, 12, 30, 9, 0, 0};
};

TEST_F(NotificationMgrTest, GoingToTheBackgroundAtNineSchedulesTheFiveDailyRemindersOnTheGamesChannel) {
    Pause();
    EXPECT_TRUE(NotificationMgr::Instance().notificationQueue.empty());
    // At 09:00 only the 08:30 reminder has passed, so it alone moves to the 31st while the other
    // four stay on the 30th. The list keeps the table's order, not the order of firing.
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"12-30 10:00:00", "12-31 08:30:00", "12-30 12:30:00",
                                                     "12-30 17:30:00", "12-30 20:00:00"}));
    const std::vector<sdk::ScheduledNotification> all = sdk::NotificationService::Scheduled();
    const char* const titles[] = {"notice_tips_1_title", "notice_tips_2_title", "notice_tips_3_title",
                                  "notice_tips_4_title", "notice_tips_5_title"};
    for (size_t i = 0; i < all.size(); ++i) {
        const sdk::ScheduledNotification& n = all[i];
        EXPECT_EQ(n.channelId, "1107");
        EXPECT_EQ(n.repeatIntervalMs, 24LL * 3600 * 1000);
        EXPECT_EQ(n.group, "Zindrel");
        EXPECT_FALSE(n.groupSummary);
        EXPECT_EQ(n.style, "BigText");
        // A daily repeat carries the sender's own id, still at its initial 0, and not the record's
        // "202301" and so on.
        EXPECT_EQ(n.intentData, "0");
        EXPECT_EQ(n.smallIcon, "icon_1");
        EXPECT_EQ(n.largeIcon, "big_icon_" + std::to_string(i + 1));
        EXPECT_EQ(n.title, LocalizationManager::Instance().GetText(titles[i]));
        // Rejects a title that is just the bare key, which the comparison above would let through
        // if the lookup handed the key back.
        EXPECT_NE(n.title, titles[i]);
    }
    EXPECT_EQ(all[0].title, "Good morning!");
    const std::vector<sdk::NotificationChannel> channels = sdk::NotificationService::Channels();
    // Stops the test here on a wrong count, since the lines below index the first channel.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Game Core");
    EXPECT_EQ(channels[0].description, "Game Notification Core Function");
    EXPECT_EQ(channels[0].importance, sdk::NotificationImportance::High);
    EXPECT_FALSE(channels[0].enableVibration || channels[0].enableLights || channels[0].canShowBadge ||
                 channels[0].canBypassDnd);
}

// The sender compares with a strict "less than" at millisecond precision. At 10:00:00.000 the
// reminder is not before now and stays today; at 10:00:00.001 it is, and moves to tomorrow.
TEST_F(NotificationMgrTest, OnlyAFireTimeEqualToNowStaysToday) {
    struct Case {
        engine::DateTime now;
        const char* first; // the 10:00 reminder
    } const cases[] = {
        {{2026, 12, 30, 10, 0, 0, 0}, "12-30 10:00:00"},
        {{2026, 12, 30, 10, 0, 0, 1}, "12-31 10:00:00"},
        {{2026, 12, 30, 9, 59, 59, 999}, "12-30 10:00:00"},
        // The last day of the year rolls into the next.
        {{2026, 12, 31, 23, 0, 0}, "01-01 10:00:00"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's reminders, so that at(0) below reads the set scheduled for
        // this case.
        NotificationMgr::Instance().CancelAllNotifications();
        now_ = c.now;
        Pause();
        EXPECT_EQ(FireTimes().at(0), c.first);
    }
}

TEST_F(NotificationMgrTest, OnADayTheClocksChangeEachReminderFiresAtItsWallClockTime) {
    // Has to be in place before any time is converted, and lasts to the end of the test because
    // each conversion below depends on the zone.
    const LocalZone berlin("Europe/Berlin");
    struct Case {
        const char* name;
        engine::DateTime now;
        int64_t tenOClockUtcMs;
    } const cases[] = {
        // Summer time from 02:00: 10:00 is 08:00 UTC, not midnight's 23:00 UTC plus ten hours.
        {"spring forward", {2026, 3, 29, 9, 0, 0}, 1774771200000},
        // Back to winter time at 03:00: 10:00 is 09:00 UTC.
        {"fall back", {2026, 10, 25, 9, 0, 0}, 1792918800000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationMgr::Instance().CancelAllNotifications();
        now_ = c.now;
        Pause();
        const std::vector<sdk::ScheduledNotification> all = sdk::NotificationService::Scheduled();
        ASSERT_EQ(all.size(), 5u);
        EXPECT_EQ(all[0].fireTimeMs, c.tenOClockUtcMs);
        // substr(6) skips the "03-29 " part and leaves the time of day, so one expectation serves
        // both dates.
        EXPECT_EQ(FireTimes()[2].substr(6), "12:30:00");
        EXPECT_EQ(FireTimes()[4].substr(6), "20:00:00");
    }
}

TEST_F(NotificationMgrTest, AReturnCancelsEverythingAndTheNextPauseSchedulesAFreshSetInTheNewLanguage) {
    Pause();
    ASSERT_EQ(sdk::NotificationService::Scheduled().size(), 5u);
    NotificationMgr::Instance().CancelAllNotifications();
    EXPECT_TRUE(sdk::NotificationService::Scheduled().empty());
    LocalizationManager::Instance().ChangeLocalization(LocalizationType::de);
    Pause();
    const std::vector<sdk::ScheduledNotification> all = sdk::NotificationService::Scheduled();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].title, LocalizationManager::Instance().GetText("notice_tips_1_title"));
    EXPECT_NE(all[0].title, "Good morning!");
    // The channel was registered once in the run.
    int registrations = 0;
    // Cancelling leaves the sender's channelReady set, so the second pause goes straight to
    // scheduling and the call log holds a single registration.
    for (const std::string& call : sdk::NotificationService::Calls())
        registrations += call == "RegisterChannel(1107)" ? 1 : 0;
    EXPECT_EQ(registrations, 1);
}

// One record serves both calls, as neither looks at its type. The delay of 1:30:05 turns 09:00:00
// into 10:30:05, while the immediate send ignores that time and uses its fixed 3 seconds.
TEST_F(NotificationMgrTest, TheOtherKindsFireOnceAfterTheirDelay) {
    NotificationSender& sender = NotificationMgr::Instance().sender;
    // Only SendOne registers the channel by itself, so a test that calls the other sends directly
    // does it first.
    sender.InitChannel();
    const NotificationInfo delayed("7", NotificationType::Delay, {1, 30, 5}, "t", "c", "", "", "icon_1", "big_icon_1");
    sender.SendDelay(delayed);
    sender.SendImmediately(delayed);
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"12-30 10:30:05", "12-30 09:00:03"}));
    for (const sdk::ScheduledNotification& n : sdk::NotificationService::Scheduled()) {
        EXPECT_EQ(n.repeatIntervalMs, 0);
        // One-time sends carry the record's own id, unlike the daily repeat.
        EXPECT_EQ(n.intentData, "7");
    }
}

} // namespace
} // namespace game
