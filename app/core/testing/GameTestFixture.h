// For end-to-end tests: the game started through the start-up library on a data folder of the
// test's own, stepped with the fake clock (the workers' work delivered before each frame), and
// taps at the screen centre of any element, through the event system as a finger would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/GameApp.h"
#include "app/core/testing/RecordingServices.h"
#include "engine/core/GameObject.h"
#include "engine/system/DateTime.h"
#include "game/shell/launch/LaunchState.h"
#include "game/shell/ui/UIBase.h"

namespace testsupport {

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Starts the game on the test's folder, with the services recorded instead of reached; a game
    // already running is quit first, as a new process would find it.
    void Start();
    void Quit();
    void Frame();
    template <class P> bool FramesUntil(P done, int max = 600) {
        for (int i = 0; i < max && !done(); ++i) Frame();
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Past the welcome screen (its Play) to the settled first screen.
    bool StartPastWelcome();

    // The centre of an element on the screen, through its canvas's camera (none for overlay).
    static glm::vec2 ScreenCentre(engine::GameObject* go);
    void TapAt(const glm::vec2& at);
    void Tap(engine::GameObject* go) { TapAt(ScreenCentre(go)); }
    // A finger put down at `from`, drawn to `to` over the given frames and lifted there.
    void SwipeAt(const glm::vec2& from, const glm::vec2& to, int frames = 12);
    // Taps the element at the path; false when there is none.
    bool Tap(const std::string& path);

    static game::UIBase* Current();
    // The current screen is the view's, open and enabled, and nothing blocks taps.
    static bool Settled(game::UIView view);
    // The view's screen is loaded and enabled (whatever is above it) and nothing blocks taps.
    static bool Shown(game::UIView view);
    // Settled, and the launch cover is gone with its canvas.
    static bool FirstScreenSettled(game::UIView view);

    std::filesystem::path dir_;
    // What each Start uses, its data folder set to the test's own.
    game::GameAppOptions options_;
    engine::DateTime now_ = engine::DateTime(2026, 12, 30, 10, 0, 0);
    std::unique_ptr<game::GameApp> app_;
    // What the game asked of the services since the last Start.
    RecordingServices* services_ = nullptr;
    // The launcher's step after each frame.
    std::vector<game::LaunchState> steps_;
};

} // namespace testsupport
