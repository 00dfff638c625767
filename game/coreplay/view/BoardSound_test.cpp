// What a player hears on the board, through the game's audio manager and the mixer's record: the
// lift, the drop back with its hit, the pour's descent and landing, the completion, and the
// opening drop heard from one bolt only.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/coreplay/testing/BoardTestScene.h"
#include "game/coreplay/view/ContainerView.h"

namespace game {
namespace {

class BoardSound : public ::testing::Test {
protected:
    BoardSound() { scene.StartAudio(); }

    void PlaySettled(const std::string& line) {
        scene.Play(line);
        scene.view->PlayFadeInAni(nullptr);
        scene.Settle();
        Heard();
    }
    // The sounds started since the last call, by clip name without its extension.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        const auto& played = engine::AudioSystem::Existing()->played();
        for (size_t i = seen_; i < played.size(); ++i) names.push_back(played[i].clip.substr(0, played[i].clip.find('.')));
        seen_ = played.size();
        return names;
    }
    using Sounds = std::vector<std::string>;

    testsupport::BoardTestScene scene;

private:
    size_t seen_ = 0;
};

TEST_F(BoardSound, ALiftADropBackAndAPourEachSoundOnce) {
    PlaySettled("3-3-3|false|1_2,2_1,|false");
    scene.TapBolt(0);
    EXPECT_EQ(Heard(), (Sounds{"nut_up"}));
    scene.Settle();
    EXPECT_EQ(Heard(), Sounds{});
    // Dropped back: the descent sounds at once, the hit when the nut lands.
    scene.TapBolt(0);
    EXPECT_EQ(Heard(), (Sounds{"nut_down"}));
    scene.Settle();
    EXPECT_EQ(Heard(), (Sounds{"nut_hit"}));

    scene.TapBolt(0);
    scene.Settle();
    Heard();
    scene.TapBolt(2);
    // The rise and the crossing are silent; the last leg and the landing are heard.
    scene.Seconds(0.1);
    EXPECT_EQ(Heard(), Sounds{});
    scene.Settle();
    EXPECT_EQ(Heard(), (Sounds{"nut_down", "nut_hit"}));
}

TEST_F(BoardSound, ACompletedBoltSoundsHalfASecondAfterItsHeadShows) {
    PlaySettled("3-3-3|false|1_1,2_2_1,2|false");
    scene.TapBolt(1);
    scene.TapBolt(0);
    for (int i = 0; i < 120 && !scene.BoltView(0).m_ModelHeadRect->activeSelf(); ++i) scene.Frame();
    ASSERT_TRUE(scene.BoltView(0).m_ModelHeadRect->activeSelf());
    Heard();
    scene.Seconds(0.45);
    for (const std::string& s : Heard()) EXPECT_NE(s, "nut_complete");
    scene.Seconds(0.1);
    EXPECT_EQ(Heard(), (Sounds{"nut_complete"}));
}

// Bolts 0 and 1 both hold the most nuts (two); only bolt 0's drop is heard, one sound a nut.
TEST_F(BoardSound, TheOpeningDropIsHeardFromTheFirstOfTheFullestBoltsOnly) {
    scene.Play("3-3-3|false|1_2,2_1,3|false");
    Heard();
    scene.view->PlayFadeInAni(nullptr);
    scene.Settle();
    EXPECT_EQ(Heard(), (Sounds{"nut_down", "nut_down"}));
}

} // namespace
} // namespace game
