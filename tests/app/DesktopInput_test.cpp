// The desktop window played with the mouse: synthetic SDL events on SDL's dummy video driver go
// through the window layer into the game started as hexisle starts it, and reach a screen with a
// button and a scrolling list.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/core/GameApp.h"
#include "app/core/testing/GameRunReset.h"
#include "app/desktop/DesktopPlatform.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/launch/WelcomePop.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("hexisle_desktop_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        engine::Seam<engine::Input::State>::Reset();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        ASSERT_TRUE(platform_.Open("hexisle", 540, 960, error, DesktopPlatform::Graphics::None)) << error;
        game::GameAppOptions options;
        options.dataDir = (dir_ / "data").string();
        // The SDK stand-ins (the consent form first) run unseen: the clicks are the input screen's.
        options.standInsOnScreen = false;
        testsupport::ForgetGameRun();
        app_ = std::make_unique<game::GameApp>(std::move(options));
        ASSERT_TRUE(app_->Start()) << app_->error();
        for (int i = 0; i < 120 && !app_->ready(); ++i) {
            engine::WorkerPool::Shared().WaitIdle();
            Frame();
        }
        ASSERT_TRUE(app_->ready());
        // Past the welcome screen and the launch cover, then the input screen over the first screen.
        ASSERT_NE(game::WelcomePop::Instance(), nullptr);
        game::WelcomePop::Instance()->OnPlayBtnClick();
        for (int i = 0; i < 120 && game::LaunchLoadingMask::Instance() != nullptr; ++i) {
            engine::WorkerPool::Shared().WaitIdle();
            Frame();
        }
        ASSERT_EQ(game::LaunchLoadingMask::Instance(), nullptr);
        ShowInputScreen();
        // Whatever the window reported while opening.
        Frame();
    }
    void TearDown() override {
        app_.reset();
        testsupport::ForgetGameRun();
        engine::Seam<engine::Input::State>::Reset();
        std::filesystem::remove_all(dir_);
    }

    // One turn of the desktop loop.
    void Frame() {
        platform_.Poll(app_->player());
        app_->Step(kFrame);
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void MouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    static void MouseButton(int x, int y, bool down, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

    // A screen with a button and a scrolling list, shipped beside the demo screens.
    static void ShowInputScreen() {
        const std::string path = HEXISLE_SOURCE_DIR "/content/demo/prefabs/DemoScreen.prefab";
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto prefab = engine::Prefab::FromBytes("DemoScreen", engine::Bytes(text.begin(), text.end()), error);
        ASSERT_NE(prefab, nullptr) << path << ": " << error;
        engine::Instantiate(prefab.get());
    }

    std::filesystem::path dir_;
    DesktopPlatform platform_;
    std::unique_ptr<game::GameApp> app_;
};

// The play button sits 560 design units below the centre: 280 window points at half size.
constexpr int kButtonX = 270;
constexpr int kButtonY = 480 + 280;

TEST_F(DesktopInputTest, AClickOnThePlayButtonReachesItsHandler) {
    engine::GameObject* play = engine::GameObject::Find("DemoScreen/Panel/PlayButton");
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    play->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });

    MouseMove(kButtonX, kButtonY);
    MouseButton(kButtonX, kButtonY, true);
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(clicks, 0);
    MouseButton(kButtonX, kButtonY, false);
    Frame();
    EXPECT_EQ(clicks, 1);

    // A press and release between two frames is a click too; the right button is none.
    MouseButton(kButtonX, kButtonY, true);
    MouseButton(kButtonX, kButtonY, false);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 2);
    MouseButton(kButtonX, kButtonY, true, SDL_BUTTON_RIGHT);
    Frame();
    MouseButton(kButtonX, kButtonY, false, SDL_BUTTON_RIGHT);
    Frame();
    EXPECT_EQ(clicks, 2);

    // Pressed on the button, released away from it: no click.
    MouseButton(kButtonX, kButtonY, true);
    Frame();
    MouseMove(kButtonX, 100);
    MouseButton(kButtonX, 100, false);
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopInputTest, ADragScrollsTheList) {
    engine::GameObject* content = engine::GameObject::Find("DemoScreen/Panel/List/Content");
    ASSERT_NE(content, nullptr);
    auto* rect = static_cast<engine::RectTransform*>(content->transform());
    const float before = rect->anchoredPosition().y;
    // The list's middle, dragged 150 window points upwards over ten frames.
    int y = 470;
    MouseMove(270, y);
    MouseButton(270, y, true);
    Frame();
    for (int i = 0; i < 10; ++i) {
        y -= 15;
        MouseMove(270, y);
        Frame();
        EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    }
    // 150 points are 300 design units at half size.
    EXPECT_NEAR(rect->anchoredPosition().y - before, 300.0f, 40.0f);
    MouseButton(270, y, false);
    Frame();
    EXPECT_GT(rect->anchoredPosition().y - before, 250.0f);
}

TEST_F(DesktopInputTest, WheelKeysTextAndTouchesReachTheInput) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "héllo", sizeof(text.text.text));
    Push(text);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4242;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    Frame();
    EXPECT_EQ(engine::Input::mouseScrollDelta(), glm::vec2(0.0f, 1.0f));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Backspace));
    EXPECT_EQ(engine::Input::inputString(), "héllo");
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Touch t = engine::Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, engine::TouchPhase::Began);
    EXPECT_NEAR(t.position.x, 270.0f, 1.0f);
    EXPECT_NEAR(t.position.y, 720.0f, 1.0f);

    key.type = SDL_KEYUP;
    Push(key);
    finger.type = SDL_FINGERUP;
    Push(finger);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Backspace));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

} // namespace
