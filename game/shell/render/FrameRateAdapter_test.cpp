/*
 * Runs the frame-rate measurement against an emptied key-value store and freshly reset state,
 * without making any screen current. It covers which stored levels Init accepts, how a stored
 * finish flag blocks a start, and how a measurement falls back when its screen is not the current
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/FrameRateAdapter.h"

namespace game {
namespace {

class FrameRateAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetMaximumDeltaTime(10.0f);
        // A finish flag left by an earlier test would keep a measurement from starting.
        engine::PlayerPrefs::DeleteAll();
        engine::Seam<TimerManager::State>::Reset();
        FrameRateAdapter::Reset();
        CameraRenderMgr::Reset();
    }
    void TearDown() override {
        CameraRenderMgr::Reset();
        FrameRateAdapter::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    engine::Player player;
};

TEST_F(FrameRateAdapterTest, InitReadsStoredLevelsAndIgnoresValuesThatAreNoLevel) {
    struct Case {
        int32_t stored; // -1: nothing stored
        MSAALevel level;
    };
    // 5 is out of range, so ReadLevel leaves the Low that a reset state begins with; a missing
    // value reads as High instead.
    const Case cases[] = {{-1, MSAALevel::High}, {0, MSAALevel::Low}, {1, MSAALevel::Mid}, {5, MSAALevel::Low}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::DeleteAll();
        // Without this the out-of-range case would keep Mid from the case before it.
        FrameRateAdapter::Reset();
        if (c.stored >= 0) {
            PrefsUtil::SetInt(FrameRateAdapter::COREPLAY_MSAA_KEY, c.stored);
            PrefsUtil::SetInt(FrameRateAdapter::ISLAND_MSAA_KEY, c.stored);
        }
        FrameRateAdapter::Init();
        EXPECT_EQ(FrameRateAdapter::CoreplayMSAAData(), c.level);
        EXPECT_EQ(FrameRateAdapter::IslandMSAAData(), c.level);
        EXPECT_FALSE(FrameRateAdapter::IsCoreplayFinished());
    }
}

TEST_F(FrameRateAdapterTest, AFinishedMeasurementNeverStartsAgain) {
    // The flags must be stored before Init, which is where they are read.
    PrefsUtil::SetBool(FrameRateAdapter::COREPLAY_FINISH_KEY, true);
    PrefsUtil::SetBool(FrameRateAdapter::ISLAND_FINISH_KEY, true);
    FrameRateAdapter::Init();
    FrameRateAdapter::StartCoreplayUpdate();
    FrameRateAdapter::StartIslandUpdate();
    EXPECT_FALSE(FrameRateAdapter::IsCoreplayStarted());
    EXPECT_FALSE(FrameRateAdapter::IsIslandStarted());
}

TEST_F(FrameRateAdapterTest, LeavingTheMeasuredScreenDiscardsTheSamplesAndAllowsAFreshStart) {
    FrameRateAdapter::Init();
    FrameRateAdapter::StartCoreplayUpdate();
    EXPECT_TRUE(FrameRateAdapter::IsCoreplayStarted());
    // A second start while waiting changes nothing.
    FrameRateAdapter::StartCoreplayUpdate();
    // No level screen is current here: after the wait the first measured frame drops back.
    for (int i = 0; i < 100; ++i)
        player.Step(0.02);
    // 100 steps of 0.02 s make 2 s, past the start delay of 1.5 s.
    EXPECT_FALSE(FrameRateAdapter::IsCoreplayStarted());
    EXPECT_FALSE(FrameRateAdapter::IsCoreplayFinished());
    EXPECT_EQ(FrameRateAdapter::Count(), 0);
    // Only a completed mean writes the flag, so the store must still be without it.
    EXPECT_FALSE(PrefsUtil::GetBool(FrameRateAdapter::COREPLAY_FINISH_KEY, false));
    FrameRateAdapter::StartCoreplayUpdate();
    EXPECT_TRUE(FrameRateAdapter::IsCoreplayStarted());
}

} // namespace
} // namespace game
