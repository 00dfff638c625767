// For the level screen's end-to-end tests: the game started through the same start-up library as
// hexisle on a fresh store (optionally drawing on the software rasteriser, in a chosen language),
// past the welcome screen to the level screen, and taps through the event system at objects' screen positions,
// stepped with the fake clock.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Seam.h"
#include "app/core/GameApp.h"
#include "app/core/testing/GameTestFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/GameView.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/shell/ui/UIManager.h"
#include "tools/levelgen/LevelSolver.h"

namespace game {

inline constexpr double kFrame = 1.0 / 60.0;
// The first of the shipped main levels with the most bolts (14 of six, and the extra bolt).
inline constexpr int32_t kLargestLevel = 949;

// The level starts and ends the puzzle reports, with their entry or reason, and the special-level
// offer's answers.
class LevelEventRecorder : public LevelAnalyticsPort {
public:
    std::vector<std::string> starts;
    std::vector<std::string> ends;
    std::vector<std::string> offers;
    void LogLevelStartEvent(const GameDataCtrl& /*InGameData*/, const std::string& InEntryType) override {
        starts.push_back(InEntryType);
    }
    void LogLevelEndEvent(const GameDataCtrl& /*InGameData*/, const std::string& InEndReason) override {
        ends.push_back(InEndReason);
    }
    void LogSpecialRecommendPopShow(int32_t InLevel, const std::string& InOption) override {
        offers.push_back(std::to_string(InLevel) + " " + InOption);
    }
};

class LevelScreenTest : public testsupport::GameTest {
protected:
    ~LevelScreenTest() override {
        if (app_) CoreplayEventHub::Instance().UnRegister(CoreplayEvent::GameWinPure, onWin_);
    }

    static bool Blocked() { return UIManager::Instance()->IsBlock(); }
    // Until the touch mask is down; its blocker lets go in the frame after its last hold has gone.
    bool WaitUnblocked() {
        const bool lifted = FramesUntil([] { return !Blocked(); });
        Frame();
        return lifted;
    }

    engine::AudioSystem& Audio() { return app_->player().System<engine::AudioSystem>(); }
    // Whether a source plays the clip now, and how many times it has started in this run.
    bool Playing(const std::string& clip) {
        for (engine::AudioSource* s : Audio().Playing())
            if (s->clip() != nullptr && s->clip()->name() == clip) return true;
        return false;
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& r : Audio().played()) n += r.clip == clip ? 1 : 0;
        return n;
    }

    // Starts the game as hexisle does on a fresh store, past the welcome screen to the level
    // screen, and returns it once its opening has settled.
    GamePanel* OpenLevelScreen(RenderMode InRender = RenderMode::None, const std::string& InLang = {}) {
        options_.render = InRender;
        options_.requireDrawing = InRender == RenderMode::Headless;
        options_.lang = InLang;
        EXPECT_TRUE(StartPastWelcome());
        auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
        if (panel == nullptr) return nullptr;
        EXPECT_TRUE(WaitUnblocked());
        CoreplayEventHub::Instance().Register(CoreplayEvent::GameWinPure, onWin_);
        return panel;
    }
    glm::vec2 ScreenOf(const engine::Transform& t) const { return ScreenOf(t.position()); }
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        const engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
        const glm::vec3 p = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void TapAt(const glm::vec2& p) {
        engine::Input::ReportMousePosition(p);
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMouseButton(0, false);
        Frame();
    }
    void TapBolt(GamePanel& panel, int32_t index) {
        TapAt(ScreenOf(*panel.m_GameView->containerHandlers.at(static_cast<size_t>(index))->transform()));
    }
    void TapButton(const ButtonCustomized* button) { TapAt(ScreenOf(*button->transform())); }
    static std::vector<LevelSolver::Move> Solution() {
        const LevelSolver::Result result =
            LevelSolver::Solve(CoreplayMgr::Instance().PlayingLevelData(), LevelSolver::Mode::Minimal, 500000);
        EXPECT_TRUE(result.Solved);
        return result.Moves;
    }
    // Taps every move; the last pour wins, and the win reaches the screen only once it settled.
    void PlayToAWin(GamePanel& panel, int32_t playedBefore) {
        const std::vector<LevelSolver::Move> moves = Solution();
        ASSERT_FALSE(moves.empty());
        for (const LevelSolver::Move& m : moves) {
            TapBolt(panel, m.Source);
            TapBolt(panel, m.Target);
        }
        ASSERT_TRUE(CoreplayMgr::Instance().CheckWin() || !CoreplayMgr::Instance().CheckSaveData());
        // The win is recorded at the pour, and taps stay blocked until its nuts have landed.
        EXPECT_EQ(CoreplayMgr::Instance().PlayedLevelCount(), playedBefore + 1);
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(wins_, 0);
        EXPECT_TRUE(FramesUntil([this] { return wins_ > 0; }));
        EXPECT_EQ(wins_, 1);
    }
    static nlohmann::json Stored(const char* key) {
        return nlohmann::json::parse(PrefsUtil::GetString(key), nullptr, false);
    }

    int wins_ = 0;
    engine::Action<> onWin_{[this] { ++wins_; }};
};

} // namespace game
