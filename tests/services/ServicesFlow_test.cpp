// The services end to end: the game started as hexisle starts it, with the real services and the
// loopback backend as its backend host; the welcome screen's Play tapped, the first level played to
// its win through taps on its bolts, the app sent to the background. The backend records what the
// game posted, in order.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/core/testing/GameTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/net/NetworkThread.h"
#include "engine/render/Camera.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/testing/BindFake.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/GameView.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/services/analytics/EventSender.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/startup/ServicesPorts.h"
#include "game/services/testing/LoopbackGameServices.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/UIManager.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {
namespace {

using nlohmann::json;

json ParamOf(const json& record, const std::string& name) {
    for (const json& p : record.value("parameters", json::array()))
        if (p["name"] == name) return p["value"];
    return "<missing>";
}

class ServicesFlowTest : public testsupport::GameTest {
protected:
    ~ServicesFlowTest() override { Quit(); }
    // The game with the services themselves in place of the recording ones.
    void StartWithServices() {
        Start();
        testsupport::BindFake<ServicesPort, ShellServices>();
    }
    // Frames until the backend has n requests at the path and no transfer is under way.
    bool FramesUntilReceived(const std::string& path, size_t n) {
        const bool arrived = FramesUntil([&] { return backend_.CountAt(path) >= n; });
        const bool settled = FramesUntil([] { return engine::NetworkThread::Shared().ActiveCount() == 0; });
        Frames(2);
        return arrived && settled;
    }
    // The bolt's place on the screen, through the camera the board is drawn with.
    static glm::vec2 ScreenOfBolt(const GamePanel& panel, int32_t index) {
        const engine::Transform& bolt = *panel.m_GameView->containerHandlers.at(static_cast<size_t>(index))->transform();
        const engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
        const glm::vec3 p = camera->GetComponent<engine::Camera>()->WorldToScreenPoint(bolt.position());
        return {p.x, p.y};
    }
    // The level's shortest solution tapped on the level screen's bolts, source then target, as a
    // player would; the game itself records the pours and the win.
    void PlayToAWinByTaps() {
        auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(FramesUntil([] { return !UIManager::Instance()->IsBlock(); }));
        Frame();
        const LevelSolver::Result solution =
            LevelSolver::Solve(CoreplayMgr::Instance().PlayingLevelData(), LevelSolver::Mode::Minimal, 500000);
        ASSERT_TRUE(solution.Solved);
        ASSERT_FALSE(solution.Moves.empty());
        for (const LevelSolver::Move& m : solution.Moves) {
            TapAt(ScreenOfBolt(*panel, m.Source));
            TapAt(ScreenOfBolt(*panel, m.Target));
        }
        ASSERT_TRUE(CoreplayMgr::Instance().CheckWin());
    }

    testsupport::LoopbackGameServices loopback_;
    testsupport::LoopbackBackend& backend_ = loopback_.backend;
};

TEST_F(ServicesFlowTest, StartConsentAWonLevelAndAPauseReachTheBackendInOrder) {
    StartWithServices();
    ASSERT_TRUE(FramesUntil([] { return WelcomePop::Instance() != nullptr; }));
    Frames(10);
    // Nothing is posted before consent.
    EXPECT_EQ(backend_.CountAt("/qel/dots"), 0u);
    EXPECT_EQ(backend_.CountAt("/qel/signup"), 0u);
    ASSERT_NE(WelcomePop::Instance()->m_PlayBtn, nullptr);
    Tap(WelcomePop::Instance()->m_PlayBtn->gameObject());
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    ASSERT_TRUE(FramesUntilReceived("/qel/signup", 1));
    // The level screen's board starts the first level.
    ASSERT_GT(CoreplayMgr::Instance().Containers().Count(), 0);
    ASSERT_TRUE(FramesUntilReceived("/qel/dots", 1));

    PlayToAWinByTaps();
    ASSERT_TRUE(FramesUntilReceived("/qel/dots", 2));

    now_ = now_.AddSeconds(95);
    app_->player().ReportPause(true);
    Frame();
    ASSERT_TRUE(FramesUntilReceived("/qel/dots", 3));

    // The level events at once; the first island's unlock at the start-up, the cold start and the
    // time away together on the pause.
    EXPECT_EQ(backend_.EventNames(), std::vector<std::string>({"level_start", "level_end", "I_N", "C_S", "E_T_B"}));
    EXPECT_EQ(backend_.BatchSizes(), std::vector<size_t>({1, 1, 3}));
    const std::vector<json> events = backend_.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(ParamOf(events[0], "level_id"), "main_1");
    EXPECT_EQ(ParamOf(events[0], "entry_type"), "Other_Main");
    EXPECT_EQ(ParamOf(events[1], "level_id"), "main_1");
    EXPECT_EQ(ParamOf(events[1], "result"), "win");
    EXPECT_EQ(ParamOf(events[1], "end_reason"), "Win");
    EXPECT_EQ(ParamOf(events[1], "attempt_id"), "1");
    EXPECT_NE(ParamOf(events[1], "act"), ",Win"); // the pours are in it
    EXPECT_TRUE(ParamOf(events[4], "GameTime").is_number_integer());
    for (const auto& r : backend_.ReceivedAt("/qel/dots"))
        EXPECT_TRUE(r.deviceInfo.is_object());
}

} // namespace
} // namespace game
