/*
 * Drives NotificationService through its static calls and checks both its answers and the JSON
 * file it writes. The fixture clears the service's seam state around each case, but the file
 * outlives such a reset, so a reset inside a case plays a restart of the app. Time moves only when
 * the player is stepped: a request with a dialog is answered after unscaled seconds, one without
 * it after a number of frames. A small component counts the pauses and resumes that reach the
 * game's objects along the way.
 */
#include "sdk/notify/NotificationService.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"

namespace sdk {
namespace {

// Counts the pause reports the app's objects receive.
class PauseWatch : public engine::Behaviour {
public:
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the member.
    void OnApplicationPause(bool paused) override { (paused ? pauses : resumes)++; }
    const char* TypeName() const override { return "PauseWatch"; }
    int pauses = 0;
    int resumes = 0;
};

class NotificationServiceTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the player already exists when the watch object
    // is created.
    NotificationServiceTest() {
        engine::Seam<NotificationService::State>::Reset();
        watch_ = engine::GameObject::Create("Watch")->AddComponent<PauseWatch>();
    }
    // Runs before the members are destroyed, so the state is dropped while the player and the
    // folder still exist.
    ~NotificationServiceTest() override { engine::Seam<NotificationService::State>::Reset(); }

    // Parses with exceptions off: a missing or broken file gives a discarded value, for which
    // is_object() is false, instead of a throw.
    static nlohmann::json File() {
        std::ifstream in(NotificationService::FilePath());
        return nlohmann::json::parse(in, nullptr, false);
    }
    static void Channel() { NotificationService::RegisterChannel({.id = "1107", .name = "Game Core"}); }
    // The channel id must match the one Channel() registers, or Schedule refuses the notification.
    // The repeat is one day: 24 * 60 * 60 * 1000 = 86400000 ms.
    static ScheduledNotification At(const engine::DateTime& local, const std::string& title = "Hello") {
        ScheduledNotification n;
        n.channelId = "1107";
        n.title = title;
        n.fireTimeMs = NotificationService::ToUnixMs(local);
        n.repeatIntervalMs = 86400000;
        return n;
    }
    // Rounding in the running sum can add a step of 0.1, so callers keep their checks more than
    // one step away from a deadline.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.1)
            player_.Step(0.1);
    }

    // Declared before the player so that it is built first and destroyed last.
    engine::PrefsTestFolder folder_;
    engine::Player player_;
    PauseWatch* watch_ = nullptr;
};

TEST_F(NotificationServiceTest, ScheduledNotificationsAreReadableInTheDataFolderUntilCancelled) {
    Channel();
    EXPECT_EQ(NotificationService::Schedule(At({2026, 12, 30, 10, 0, 0})), 1);
    EXPECT_EQ(NotificationService::Schedule(At({2026, 12, 31, 8, 30, 0}, "Morning")), 2);
    // Read straight after scheduling, with no flush or save call between: Schedule itself has to
    // bring the file up to date.
    const nlohmann::json file = File();
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["channels"][0]["id"], "1107");
    ASSERT_EQ(file["scheduled"].size(), 2u);
    // The text is local time. At() turns local time into UTC milliseconds and the service turns it
    // back, so the expected string does not depend on the machine's time zone.
    EXPECT_EQ(file["scheduled"][0]["fireTime"], "2026-12-30 10:00:00");
    EXPECT_EQ(file["scheduled"][1]["fireTime"], "2026-12-31 08:30:00");
    EXPECT_EQ(file["scheduled"][1]["title"], "Morning");
    EXPECT_EQ(file["scheduled"][1]["repeatIntervalMs"], 86400000);

    NotificationService::CancelAll();
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    EXPECT_TRUE(File()["scheduled"].empty());
    // The channel stays registered; the numbers go on.
    EXPECT_EQ(NotificationService::Schedule(At({2026, 12, 30, 12, 30, 0})), 3);
}

TEST_F(NotificationServiceTest, TheScheduleOutlivesTheAppAndANotificationNeedsItsChannel) {
    const testsupport::LogCapture log;
    // No channel is registered yet, so the call is refused with 0.
    EXPECT_EQ(NotificationService::Schedule(At({2026, 12, 30, 10, 0, 0})), 0);
    EXPECT_TRUE(log.Contains("unregistered channel \"1107\""));
    Channel();
    NotificationService::Schedule(At({2026, 12, 30, 10, 0, 0}));
    // A new process of the app finds what the service keeps.
    engine::Seam<NotificationService::State>::Reset();
    ASSERT_EQ(NotificationService::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationService::Scheduled()[0].title, "Hello");
    // Getting 2 shows that the refused call used up no number and that the count goes on after the
    // restart.
    EXPECT_EQ(NotificationService::Schedule(At({2026, 12, 30, 11, 0, 0})), 2);
}

TEST_F(NotificationServiceTest, AnUnreadableFileLeavesAnEmptyService) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service first loads its file.
    std::ofstream(NotificationService::FilePath()) << "{broken";
    const testsupport::LogCapture log;
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(NotificationServiceTest, TheDialogPausesTheAppUntilItIsAnsweredAndTheAnswerIsKept) {
    NotificationService::SetConfig(
        {.permission = PermissionStatus::NotDetermined, .answer = PermissionStatus::Allowed, .answerSeconds = 1.5});
    const std::shared_ptr<PermissionRequest> request = NotificationService::RequestPermission();
    ASSERT_NE(request, nullptr);
    // The count is read after a frame has run, so it does not matter whether the report arrives at
    // once or with the next frame.
    player_.Step(0.1);
    EXPECT_EQ(watch_->pauses, 1);
    EXPECT_TRUE(request->pending());
    // About 1.3 s have now passed since the request, 1.4 s with a rounding step, still short of
    // the 1.5 s answer. The next 0.5 s bring it to about 1.8 s.
    Seconds(1.2);
    EXPECT_TRUE(request->pending());
    EXPECT_EQ(NotificationService::Permission(), PermissionStatus::NotDetermined);
    Seconds(0.5);
    EXPECT_FALSE(request->pending());
    EXPECT_EQ(request->result(), PermissionStatus::Allowed);
    player_.Step(0.1);
    EXPECT_EQ(watch_->resumes, 1);
    EXPECT_EQ(File()["permission"], "Allowed");
    engine::Seam<NotificationService::State>::Reset();
    EXPECT_EQ(NotificationService::Permission(), PermissionStatus::Allowed);
}

TEST_F(NotificationServiceTest, RequestsWithoutADialog) {
    struct Case {
        const char* name;
        NotificationServiceConfig config;
        bool made;
        // The value is not read for a row where no request is made.
        int framesToAnswer; // -1: still pending after many frames
    } const cases[] = {
        {"already allowed: answered at once", {.permission = PermissionStatus::Allowed}, true, 0},
        {"no request can be made", {.permission = PermissionStatus::Denied, .canCreateRequest = false}, false, 0},
        {"the system asks no more", {.permission = PermissionStatus::Denied, .showsDialog = false, .requestFrames = 2},
         true, 2},
        {"never answered", {.permission = PermissionStatus::Denied, .showsDialog = false, .requestFrames = -1}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the request and configuration of the previous row; SetConfig then sets the
        // permission, so an earlier row cannot leak into this one.
        engine::Seam<NotificationService::State>::Reset();
        NotificationService::SetConfig(c.config);
        const std::shared_ptr<PermissionRequest> request = NotificationService::RequestPermission();
        ASSERT_EQ(request != nullptr, c.made);
        if (!request) continue;
        int frames = 0;
        // The bound ends the row that is never answered. With requestFrames = 2 the request is
        // still pending after the first step and answered in the second, so frames ends at 2.
        while (request->pending() && frames < 100) {
            player_.Step(0.1);
            ++frames;
        }
        EXPECT_EQ(request->pending() ? -1 : frames, c.framesToAnswer);
        // Without a dialog nobody can change the answer, so a denied permission stays denied.
        EXPECT_EQ(NotificationService::Permission(), c.config.permission);
    }
    EXPECT_EQ(watch_->pauses, 0);
}

TEST_F(NotificationServiceTest, OpeningTheSettingsPageIsRecorded) {
    NotificationService::OpenAppNotificationSettings();
    // Comparing the whole list also shows that the case started with an empty record.
    EXPECT_EQ(NotificationService::Calls(), (std::vector<std::string>{"OpenAppNotificationSettings()"}));
    EXPECT_EQ(File()["settingsOpened"], 1);
}

} // namespace
} // namespace sdk
