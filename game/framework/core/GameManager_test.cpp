/*
 * Drives GameManager against engine state that the tests set up themselves: display modes,
 * cameras, time scale and reported life-cycle changes. Raised events reach g_events through
 * Record, but only those a test asked for with Listen. Cameras and display modes must be in place
 * before Initialize, which reads them during the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/Camera.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/GameManager.h"

namespace game {
namespace {

// Lives at namespace scope because Record is bound as a plain function, with no object to store
// results in.
std::vector<AppEvent> g_events;
// The action passes no argument, so each event gets its own instantiation, which knows the value
// to record.
template <AppEvent E> void Record() {
    g_events.push_back(E);
}

// Resets the shared engine and event-hub state on both sides of a test, so that neither settings
// nor listeners carry over to the next one.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Seam<engine::Application::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
        engine::Seam<engine::Input::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
        g_events.clear();
    }
    void TearDown() override {
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<engine::Application::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
        engine::Seam<engine::Input::State>::Reset();
    }
    // The tag decides whether Initialize gets this camera as the main one or has to search for it.
    static engine::Camera* AddCamera(const char* tag) {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->SetTag(tag);
        return go->AddComponent<engine::Camera>();
    }
    // The modes share one size and differ only in refresh rate; order and duplicates are kept,
    // since both matter to the code under test.
    static void SetRates(const std::vector<engine::RefreshRate>& rates) {
        std::vector<engine::Resolution> modes;
        for (const auto& r : rates)
            modes.push_back({540, 960, r});
        engine::Screen::SetDisplayModes(modes);
    }
    template <AppEvent E> void Listen() {
        AppEventHub::Instance().Register(E, engine::Action<>::Bind<&Record<E>>());
    }
    // Constructed before SetUp and destroyed after TearDown, so both rounds of resets run while
    // the player exists.
    engine::Player player;
};

TEST_F(GameManagerTest, InitializeAppliesTheStartUpSettings) {
    engine::Camera* cam = AddCamera("MainCamera");
    // 60 and 120 occur twice; the expected list keeps the first of each in the order seen, 60,
    // 120, 90, without sorting.
    SetRates({{60, 1}, {120, 1}, {60, 1}, {90, 1}, {120, 1}});
    Listen<AppEvent::OnAppLaunch>();
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->gameObject()->name(), "GameMgr");
    gm->Initialize();
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(gm->MainCam(), cam);
    EXPECT_EQ(gm->refreshRate(), (std::vector<engine::RefreshRate>{{60, 1}, {120, 1}, {90, 1}}));
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(gm->TargetFrameRate(), 120);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    EXPECT_EQ(g_events, (std::vector<AppEvent>{AppEvent::OnAppLaunch}));
}

TEST_F(GameManagerTest, UntaggedCameraIsTakenWithAWarningAndNoCameraFails) {
    {
        testsupport::LogCapture log;
        engine::Camera* cam = AddCamera("Untagged");
        GameManager::Instance()->Initialize();
        EXPECT_EQ(GameManager::Instance()->MainCam(), cam);
        // An assertion that stops the test, because the next check indexes the first captured
        // line.
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.Lines()[0].message,
                  "[GameManage]: The main camera is not created in the startup scene. "
                  "Please add a camera with the tag MainCamera.");
        // Removes the only camera at once, so the second Initialize on the same manager finds
        // none.
        engine::DestroyImmediate(cam->gameObject());
    }
    // Listening starts after the first, successful launch; the empty list at the end therefore
    // shows that the failed call raised no launch event.
    Listen<AppEvent::OnAppLaunch>();
    try {
        GameManager::Instance()->Initialize();
        FAIL() << "Initialize must fail without a camera";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no camera in the current scene");
    }
    EXPECT_TRUE(g_events.empty());
}

TEST_F(GameManagerTest, RefreshRateTableDecidesTheTarget) {
    struct Case {
        std::vector<engine::RefreshRate> rates;
        int32_t wanted;
        int32_t target;
        bool reapplied;
        // Compared only in rows where reapplied is true; the other rows leave it empty.
        engine::RefreshRate preferred;
    };
    // Rows cover an exact match, a cap by the last entry and no change. For 120 and 60 Hz with 90
    // wanted, 120 does not match and is not last, then 60 is last and below 90, so the target
    // becomes 60. 60000/1001 is about 59.94, which rounds to 60 and matches.
    const Case cases[] = {
        {{{60, 1}, {90, 1}, {120, 1}}, 120, 120, true, {120, 1}},
        {{{60, 1}}, 120, 60, false, {}},
        {{{120, 1}, {60, 1}}, 90, 60, false, {}},
        {{{60, 1}, {120, 1}}, 90, 90, false, {}},
        {{{60, 1}, {120, 1}}, 30, 30, false, {}},
        {{{60000, 1001}}, 60, 60, true, {60000, 1001}},
        {{{120, 1}, {60000, 1001}}, 60, 60, true, {60000, 1001}},
    };
    AddCamera("MainCamera");
    for (const Case& c : cases) {
        SetRates(c.rates);
        GameManager* gm = GameManager::Instance();
        gm->Initialize();
        // Initialize may already have requested a resolution while aiming for 120, so only
        // requests made after this point are counted.
        const int32_t requestsBefore = engine::Screen::resolutionRequests();
        // Puts a value in force that no row expects, so the later check can pass only if the call
        // sets the rate itself.
        engine::Application::SetTargetFrameRate(-1);
        gm->UpdateTargetFrameRate(c.wanted);
        EXPECT_EQ(gm->TargetFrameRate(), c.target) << c.wanted;
        EXPECT_EQ(engine::Application::targetFrameRate(), c.target) << c.wanted;
        EXPECT_EQ(engine::Screen::resolutionRequests() - requestsBefore, c.reapplied ? 1 : 0) << c.wanted;
        if (c.reapplied) {
            EXPECT_EQ(engine::Screen::requestedResolution().refreshRateRatio, c.preferred);
            EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::FullScreenWindow);
            EXPECT_EQ(engine::Screen::requestedResolution().width, engine::Screen::width());
        }
    }
}

TEST_F(GameManagerTest, EmptyRateListIsPutInForceByTheReapplyInScaledTime) {
    AddCamera("MainCamera");
    engine::Screen::SetDisplayModes({});
    engine::Application::SetTargetFrameRate(-1);
    GameManager* gm = GameManager::Instance();
    gm->Initialize();
    EXPECT_EQ(gm->TargetFrameRate(), 120);
    // With no rates the loop body never ran: the target is stored, but the engine still has the -1
    // set above.
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    engine::Time::SetTimeScale(0.0f);
    // 100 steps of 0.05 make five seconds of real time, yet at time scale 0 the one-second
    // interval does not advance.
    player.StepFrames(100, 0.05);
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    engine::Time::SetTimeScale(1.0f);
    // 20 steps of 0.05 add up to one scaled second, enough for the reapply to run.
    player.StepFrames(20, 0.05);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
}

TEST_F(GameManagerTest, LifeCycleReportsRaiseOneEventEach) {
    Listen<AppEvent::OnAppGetFocus>();
    Listen<AppEvent::OnAppLoseFocus>();
    Listen<AppEvent::OnAppPause>();
    Listen<AppEvent::OnAppResume>();
    Listen<AppEvent::OnAppQuit>();
    // The manager has to exist before the reports, as it is what turns them into events.
    GameManager::Instance();
    player.ReportPause(true);
    player.ReportPause(false);
    player.ReportFocus(false);
    player.ReportFocus(true);
    player.Step(0.016);
    EXPECT_EQ(g_events, (std::vector<AppEvent>{AppEvent::OnAppPause, AppEvent::OnAppResume,
                                               AppEvent::OnAppLoseFocus, AppEvent::OnAppGetFocus}));
    // Cleared so that the quit event is checked by itself.
    g_events.clear();
    player.ReportQuit();
    player.Step(0.016);
    EXPECT_EQ(g_events, (std::vector<AppEvent>{AppEvent::OnAppQuit}));
}

TEST_F(GameManagerTest, DuplicateGameManagerRemovesItself) {
    GameManager* first = GameManager::Instance();
    // Held through a Ref because the component destroys itself in Awake, while it is being added;
    // a raw pointer could not be tested afterwards.
    engine::Ref<GameManager> second = engine::GameObject::Create("other")->AddComponent<GameManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance(), first);
}

} // namespace
} // namespace game
