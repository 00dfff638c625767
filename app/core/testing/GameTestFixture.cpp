/*
 * Runs the whole game inside a test, one fixed-length frame at a time. The constructor empties the
 * test's folder and clears what an earlier game left, Start builds the app on that folder, and
 * from then on taps, swipes and waits all advance the game through Frame. Start therefore has to
 * come before any of them. Input is reported first and a frame stepped after it, because the game
 * reads it while stepping.
 */
#include "app/core/testing/GameTestFixture.h"

#include <unistd.h>

#include "app/core/testing/GameRunReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/testing/BindFake.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/UIManager.h"
#include "sdk/browser/Browser.h"

namespace testsupport {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The run ends first, then the seams that tests touch are reset: the services, which Start
// replaces with a recorder, and the input state, so that a button left down by PressAt does not
// reach the next game.
void NewProcess() {
    ForgetGameRun();
    engine::Seam<game::ServicesPort>::Reset();
    engine::Seam<engine::Input::State>::Reset();
    sdk::Browser::SetConfig({.launch = false});
}

} // namespace

// The process id and the test name keep tests running side by side apart: a test called Opens in
// process 4711 works in hexisle_e2e_4711_Opens.
GameTest::GameTest()
    : dir_(std::filesystem::temp_directory_path() /
           ("hexisle_e2e_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    NewProcess();
    // The lambda reads now_ when it is called, so a test moves the game's clock by assigning now_.
    // It holds this, which is why the destructor has to remove it.
    engine::DateTime::SetClockSource([this] { return now_; });
    // No remote content unless a test names where it comes from: what is on the device is what
    // the test put there (hexisle itself uses the build's own folder).
    options_.contentRoot = std::string();
    // The phone's SDK stand-ins run unseen unless a test asks to see them: no consent form, advert or
    // banner strip covers a screen or takes a tap meant for it.
    options_.standInsOnScreen = false;
}

GameTest::~GameTest() {
    // The app goes first, since its quit still saves and needs the data folder and the clock in
    // place.
    app_.reset();
    NewProcess();
    engine::DateTime::SetClockSource(nullptr);
    std::filesystem::remove_all(dir_);
}

void GameTest::Start() {
    Quit();
    // A copy is moved into the app, so options_ stays intact for another Start. The folder
    // outlives Quit, so a second Start finds the first one's saves.
    game::GameAppOptions o = options_;
    o.dataDir = (dir_ / "data").string();
    app_ = std::make_unique<game::GameApp>(std::move(o));
    ASSERT_TRUE(app_->Start()) << app_->error();
    // The fake can only be bound after the app has started: its start binds the real services port
    // and would replace a fake put there earlier.
    services_ = &BindFake<game::ServicesPort, RecordingServices>();
}

void GameTest::Quit() {
    if (!app_) return;
    app_.reset();
    NewProcess();
}

void GameTest::Frame() {
    // Waiting for the workers makes background results arrive before the same frame in each run,
    // whatever the machine's speed.
    engine::WorkerPool::Shared().WaitIdle();
    app_->Step(kFrame);
    steps_.push_back(game::GameLauncher::LaunchStep());
}

bool GameTest::StartPastWelcome() {
    Start();
    // At 60 frames a second the default limit of 600 frames is ten seconds of game time.
    if (!FramesUntil([] { return game::WelcomePop::Instance() != nullptr; })) return false;
    game::WelcomePop::Instance()->OnPlayBtnClick();
    return FramesUntil([] { return FirstScreenSettled(game::UIView::GamePanel); });
}

glm::vec2 GameTest::ScreenCentre(engine::GameObject* go) {
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even of a rotated
    // element: (100, 200) and (300, 260) give (200, 230).
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    // The corners of an overlay canvas are already screen positions; for other canvases the root's
    // camera has to project them.
    if (root == nullptr || root->renderMode() == engine::RenderMode::ScreenSpaceOverlay || root->worldCamera() == nullptr)
        return {centre.x, centre.y};
    const glm::vec3 p = root->worldCamera()->WorldToScreenPoint(centre);
    return {p.x, p.y};
}

void GameTest::TapAt(const glm::vec2& at) {
    // Taps find what the last frame drew: the screen as it stands now is drawn first.
    Frame();
    engine::Input::ReportMousePosition(at);
    engine::Input::ReportMouseButton(0, true);
    // Press and release each get a frame of their own; reported together, the press could pass
    // unseen.
    Frame();
    engine::Input::ReportMouseButton(0, false);
    Frame();
}

void GameTest::SwipeAt(const glm::vec2& from, const glm::vec2& to, int frames) {
    Frame();
    engine::Input::ReportMousePosition(from);
    engine::Input::ReportMouseButton(0, true);
    Frame();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 puts the last step exactly on the end point: 120 pixels over 12 frames
        // moves 10 a frame.
        engine::Input::ReportMousePosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    engine::Input::ReportMouseButton(0, false);
    Frame();
}

// The button stays down on return, until LiftFinger is called.
void GameTest::PressAt(const glm::vec2& at) {
    Frame();
    engine::Input::ReportMousePosition(at);
    engine::Input::ReportMouseButton(0, true);
    Frame();
}

void GameTest::LiftFinger() {
    engine::Input::ReportMouseButton(0, false);
    Frame();
}

void GameTest::HoldAt(const glm::vec2& at, int frames) {
    PressAt(at);
    // The press has already stepped one frame with the button down, so a hold of 30 frames keeps
    // it down for 31.
    Frames(frames);
    LiftFinger();
}

bool GameTest::Tap(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (go == nullptr) return false;
    Tap(go);
    return true;
}

game::UIBase* GameTest::Current() {
    return game::UIManager::HasInstance() ? game::UIManager::Instance()->CurrentUI() : nullptr;
}

bool GameTest::Settled(game::UIView view) {
    game::UIBase* ui = Current();
    return ui != nullptr && ui->Name() == view && ui->State() == game::UIState::Enabled &&
           !game::UIManager::Instance()->IsBlock();
}

bool GameTest::Shown(game::UIView view) {
    if (!game::UIManager::HasInstance()) return false;
    const game::UIBase* ui = game::UIManager::Instance()->GetCached(view);
    return ui != nullptr && ui->State() == game::UIState::Enabled && !game::UIManager::Instance()->IsBlock();
}

bool GameTest::FirstScreenSettled(game::UIView view) {
    return Settled(view) && game::LaunchLoadingMask::Instance() == nullptr &&
           engine::GameObject::Find("Launch/LaunchCanvas") == nullptr;
}

} // namespace testsupport
