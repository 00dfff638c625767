// The island music and the step sounds on the shipped islands, through the island manager and the
// audio manager on the silent mixer: what plays is read from the mixer's sources and records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/Volume.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/island/IslandBgMgr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandMusicMgr.h"
#include "game/meta/island/IslandSoundHelper.h"
#include "game/meta/testing/IslandTestEnv.h"
#include "game/shell/audio/AudioConfigMgr.h"
#include "game/shell/audio/AudioManager.h"

namespace game {
namespace {

using testsupport::IslandTestEnv;

// The windmill of the first island: the step that moves with its blades.
constexpr int32_t kWindmillStep = 6;

class IslandMusicTest : public ::testing::Test {
protected:
    IslandMusicTest() : islands_(IslandTestEnv::Shipped{}) { Forget(); }
    ~IslandMusicTest() override { Forget(); }
    static void Forget() {
        AudioManager::DestroySelf();
        engine::Seam<AudioConfigMgr::State>::Reset();
        testsupport::Forget<IslandMusicMgr>();
    }
    bool Start() {
        if (!islands_.inited() || !islands_.StartIslands()) return false;
        AudioManager::Instance()->Initialize();
        return true;
    }
    engine::Player& player() { return islands_.env().player(); }
    void Run(double seconds) { player().StepFrames(static_cast<int32_t>(seconds * 60.0 + 0.5)); }
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (engine::AudioSource* s : player().System<engine::AudioSystem>().Playing()) names.push_back(s->clip()->name());
        return names;
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& r : player().System<engine::AudioSystem>().played()) n += r.clip == clip ? 1 : 0;
        return n;
    }

    IslandTestEnv islands_;
};

TEST_F(IslandMusicTest, TheIslandInViewPlaysItsMusicFromTheFirstShowingAndALockedIslandStopsIt) {
    ASSERT_TRUE(Start());
    IslandMusicMgr& music = IslandMusicMgr::Instance();
    EXPECT_EQ(music.playingMusicSceneId, -1);
    const auto& chain = IslandConfigMgr::Instance().CurReliableSceneList;
    ASSERT_GE(chain.size(), 2u);
    ASSERT_EQ(chain[0].sceneId, 1);

    // The first showing of island 1 starts its tune.
    music.ChangeSceneIndex(0);
    Run(0.1);
    EXPECT_EQ(music.playingMusicSceneId, 1);
    EXPECT_EQ(Playing(), std::vector<std::string>{"au_IslandMusic_1.ogg"});
    // Indexes outside the chain, and the same island again, change nothing.
    music.ChangeSceneIndex(-1);
    music.ChangeSceneIndex(static_cast<int32_t>(chain.size()));
    music.ChangeSceneIndex(0);
    Run(0.1);
    EXPECT_EQ(Plays("au_IslandMusic_1.ogg"), 1);

    // Island 2 is still locked: no music while it is in view, and back on island 1 it plays again.
    music.ChangeSceneIndex(1);
    Run(0.1);
    EXPECT_EQ(music.playingMusicSceneId, -1);
    EXPECT_TRUE(Playing().empty());
    music.ChangeSceneIndex(0);
    Run(0.1);
    EXPECT_EQ(Playing(), std::vector<std::string>{"au_IslandMusic_1.ogg"});

    // Before a level the music stops; the next showing starts it again.
    music.StopCurSceneMusic();
    Run(0.1);
    EXPECT_TRUE(Playing().empty());
    music.SwitchToScene(1);
    Run(0.1);
    EXPECT_EQ(Plays("au_IslandMusic_1.ogg"), 3);
}

TEST_F(IslandMusicTest, AStepSoundPlaysOnceAfterEachPauseUntilDisposedAndASecondStartReplacesTheLoop) {
    ASSERT_TRUE(Start());
    const std::string clip = "scene1step" + std::to_string(kWindmillStep) + ".ogg";
    auto* helper = engine::GameObject::Create("Blades")->AddComponent<IslandSoundHelper>();
    helper->m_EndDelayTime = 1.5f;
    helper->PlaySound(1, kWindmillStep);
    EXPECT_EQ(helper->GetABKeyName(), "listisland/islandscene_1/music");
    EXPECT_EQ(helper->GetSoundName(), clip);
    // Started again while it runs: still one play per pause.
    Run(0.5);
    helper->PlaySound(1, kWindmillStep);
    Run(3.2);
    EXPECT_EQ(Plays(clip), 4);
    EXPECT_TRUE(helper->IsPlaying);

    helper->Dispose();
    EXPECT_FALSE(helper->IsPlaying);
    Run(0.1);
    EXPECT_TRUE(Playing().empty());
    Run(4.0);
    EXPECT_EQ(Plays(clip), 4);
}

TEST_F(IslandMusicTest, AStepSoundWithoutAPauseLogsAndEndsInsteadOfPlayingEveryFrame) {
    ASSERT_TRUE(Start());
    const std::string clip = "scene1step" + std::to_string(kWindmillStep) + ".ogg";
    auto* helper = engine::GameObject::Create("Blades")->AddComponent<IslandSoundHelper>();
    helper->m_EndDelayTime = 0.0f;
    const testsupport::LogCapture log;
    helper->PlaySound(1, kWindmillStep);
    Run(1.0);
    EXPECT_TRUE(log.Contains("too short to loop"));
    EXPECT_FALSE(helper->IsPlaying);
    EXPECT_EQ(Plays(clip), 0);
}

TEST_F(IslandMusicTest, AStepSoundWaitsForItsBundle) {
    ASSERT_TRUE(Start());
    auto* helper = engine::GameObject::Create("Boat")->AddComponent<IslandSoundHelper>();
    helper->m_EndDelayTime = 0.5f;
    // Island 2's music bundle is not on the device yet: nothing plays, and the loop keeps looking.
    helper->PlaySound(2, 1);
    Run(2.0);
    EXPECT_TRUE(helper->IsPlaying);
    EXPECT_TRUE(Playing().empty());
    helper->Dispose();
}

// Leaving a night island fades its bloom to nothing over a quarter second and then switches the
// volume off; a volume without a bloom has nothing to fade and goes off at once.
TEST_F(IslandMusicTest, AVolumeWithoutABloomSwitchesOffAtOnceAndOneWithABloomAfterItsFade) {
    ASSERT_TRUE(Start());
    for (const bool bloom : {false, true}) {
        auto* volume = engine::GameObject::Create("Post")->AddComponent<engine::Volume>();
        if (bloom) volume->profile().bloom = engine::Bloom{true, 2.0f, 1.0f, 0.7f};
        IslandBgMgr bg;
        bg.Init(nullptr, volume);
        bg.ChangeToNoVolumn();
        EXPECT_EQ(volume->gameObject()->activeSelf(), bloom) << bloom;
        Run(0.1);
        EXPECT_EQ(volume->gameObject()->activeSelf(), bloom) << bloom;
        Run(0.25);
        EXPECT_FALSE(volume->gameObject()->activeSelf()) << bloom;
        if (bloom) {
            EXPECT_FLOAT_EQ(volume->profile().bloom->intensity, 0.0f);
        }
    }
}

} // namespace
} // namespace game
