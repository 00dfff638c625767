// The notification permission prompt and the daily reminders, end to end: the game started as
// hexisle starts it, levels won through taps, the prompt's buttons tapped, the app sent to the
// background and back, and the stand-in phone's notification file read as a person would.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/testing/RenderTest.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/services/notify/NotificationPop.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/launch/LoadingMasks.h"
#include "sdk/notify/NotificationService.h"
#include "tests/coreplay/LevelScreenTest.h"

namespace game {
namespace {

int CallCount(const std::string& call) {
    int n = 0;
    for (const std::string& c : sdk::NotificationService::Calls()) n += c == call ? 1 : 0;
    return n;
}

class NotificationFlowTest : public LevelScreenTest {
protected:
    ~NotificationFlowTest() override { engine::DateTime::SetClockSource([this] { return now_; }); }

    // The wall clock runs with the game's own time from now_.
    void ClockFollowsTheGame() {
        engine::Player* player = &app_->player();
        engine::DateTime::SetClockSource([this, player] {
            return now_ + engine::TimeSpan(static_cast<int64_t>(player->time().unscaledTime * engine::TimeSpan::TicksPerSecond));
        });
    }
    // Wins the main level through taps and returns what the win opened first.
    NotificationPop* WinLevel(GamePanel& panel, int32_t level) {
        CoreplayMgr& mgr = CoreplayMgr::Instance();
        mgr.CheatStartLevel(LevelKind::MainLevel, level);
        EXPECT_TRUE(WaitUnblocked());
        wins_ = 0;
        PlayToAWin(panel, mgr.PlayedLevelCount());
        EXPECT_EQ(mgr.PlayedLevelCount(), level);
        EXPECT_TRUE(FramesUntil([] { return Shown(UIView::NotificationPop) || Shown(UIView::WinPop); }));
        return Shown(UIView::NotificationPop)
                   ? dynamic_cast<NotificationPop*>(UIManager::Instance()->GetCached(UIView::NotificationPop))
                   : nullptr;
    }
    void CloseWinPop() {
        ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }));
        auto* pop = dynamic_cast<WinPop*>(UIManager::Instance()->GetCached(UIView::WinPop));
        ASSERT_NE(pop, nullptr);
        UIManager::Instance()->Close(pop);
        ASSERT_TRUE(FramesUntil([pop] { return !pop->Showing(); }));
        ASSERT_TRUE(WaitUnblocked());
    }
    static nlohmann::json File() {
        std::ifstream in(sdk::NotificationService::FilePath());
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(NotificationFlowTest, TheDueWinAsksThroughThePromptAndALaterDueWinNoLongerAsksOnceAllowed) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    ClockFollowsTheGame();
    // The phone has not been asked yet; the player allows in a dialog that is up for 1.5 s.
    sdk::NotificationService::SetConfig({.permission = sdk::PermissionStatus::NotDetermined,
                                         .answer = sdk::PermissionStatus::Allowed,
                                         .answerSeconds = 1.5});

    // The sixth win is not a count the prompt comes at.
    EXPECT_EQ(WinLevel(*panel, 6), nullptr);
    CloseWinPop();

    NotificationPop* pop = WinLevel(*panel, 7);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(Shown(UIView::WinPop));
    // The launcher asked once at the first start, when the permission was there.
    const int asked = CallCount("RequestPermission()");
    Tap(pop->m_OkBtn->gameObject());
    EXPECT_EQ(CallCount("RequestPermission()"), asked + 1);
    EXPECT_TRUE(Blocked());
    // The dialog paused the app: the reminders went to the phone as on any pause.
    ASSERT_TRUE(FramesUntil([] { return sdk::NotificationService::Scheduled().size() == 5; }, 60));
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::Notif);
    // Answered and back: the reminders are cancelled, and the win popup follows the prompt.
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }, 300));
    EXPECT_FALSE(Shown(UIView::NotificationPop));
    EXPECT_EQ(sdk::NotificationService::Permission(), sdk::PermissionStatus::Allowed);
    EXPECT_TRUE(sdk::NotificationService::Scheduled().empty());
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::None);
    EXPECT_EQ(CallCount("OpenAppNotificationSettings()"), 0);
    EXPECT_TRUE(HotLaunchMask::Instance() == nullptr || !HotLaunchMask::Instance()->gameObject()->activeSelf());
    CloseWinPop();

    // The next count of the prompt: already allowed, the win popup comes at once.
    EXPECT_EQ(WinLevel(*panel, 15), nullptr);
    EXPECT_TRUE(Shown(UIView::WinPop));
    EXPECT_EQ(CallCount("RequestPermission()"), asked + 1);
}

TEST_F(NotificationFlowTest, DeclinedInTheDialogThePromptStaysAndTheNextOkLeadsToTheSettingsPage) {
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    ClockFollowsTheGame();
    sdk::NotificationService::SetConfig({.permission = sdk::PermissionStatus::NotDetermined,
                                         .answer = sdk::PermissionStatus::Denied,
                                         .answerSeconds = 1.0});
    NotificationPop* pop = WinLevel(*panel, 7);
    ASSERT_NE(pop, nullptr);
    Tap(pop->m_OkBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return !Blocked(); }, 300));
    EXPECT_TRUE(Shown(UIView::NotificationPop));
    EXPECT_FALSE(Shown(UIView::WinPop));
    EXPECT_EQ(sdk::NotificationService::Permission(), sdk::PermissionStatus::Denied);

    // Asked twice, the phone shows no dialog any more.
    sdk::NotificationServiceConfig noDialog = sdk::NotificationService::Config();
    noDialog.permission = sdk::PermissionStatus::Denied;
    noDialog.showsDialog = false;
    sdk::NotificationService::SetConfig(noDialog);
    Frames(2);
    Tap(pop->m_OkBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::WinPop); }, 300));
    EXPECT_EQ(CallCount("OpenAppNotificationSettings()"), 1);
    EXPECT_EQ(File()["settingsOpened"], 1);
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::Notif);
}

TEST_F(NotificationFlowTest, GoingToTheBackgroundAtNineSchedulesTheDayInTheFileAndResumingCancelsIt) {
    ASSERT_NE(OpenLevelScreen(), nullptr);
    now_ = engine::DateTime(2026, 12, 31, 9, 0, 0);
    app_->player().ReportPause(true);
    Frame();
    const nlohmann::json away = File();
    ASSERT_TRUE(away.is_object());
    ASSERT_EQ(away["channels"].size(), 1u);
    EXPECT_EQ(away["channels"][0]["id"], "1107");
    std::vector<std::string> times;
    for (const nlohmann::json& n : away["scheduled"]) {
        times.push_back(n["fireTime"]);
        EXPECT_EQ(n["repeatIntervalMs"], 86400000);
        EXPECT_EQ(n["channel"], "1107");
    }
    EXPECT_EQ(times, (std::vector<std::string>{"2026-12-31 10:00:00", "2027-01-01 08:30:00", "2026-12-31 12:30:00",
                                               "2026-12-31 17:30:00", "2026-12-31 20:00:00"}));
    EXPECT_EQ(away["scheduled"][0]["title"], "Good morning!");

    app_->player().ReportPause(false);
    Frame();
    EXPECT_TRUE(File()["scheduled"].empty());
}

// The prompt as players see it, in English and Arabic.
class NotificationPopPicture : public NotificationFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotificationPopPicture, ThePrompt) {
    const std::string lang = GetParam();
    ASSERT_NE(OpenLevelScreen(RenderMode::Headless, lang), nullptr);
    UIManager::Instance()->Open(UIView::NotificationPop, UIView::None, {}, true);
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::NotificationPop); }));
    Frames(30);
    engine::PixelData actual;
    ASSERT_TRUE(app_->renderBackend().ReadScreen(actual));
    testsupport::ExpectPixels("notification_pop_" + lang, actual);
}

INSTANTIATE_TEST_SUITE_P(Languages, NotificationPopPicture, ::testing::Values("en", "ar", "ja"));

} // namespace
} // namespace game
