/*
 * Checks the mascot's loop, its taps and greetings, and the random pick behind them. The fixture
 * seeds the shared random generator and builds a mascot whose animator states have known lengths,
 * and the tests step a player in frames of a sixtieth of a second. Expected states follow from
 * adding up those lengths, so changing a length in FullMascot shifts the moments at which the
 * tests look.
 */
#include "game/meta/island/NailManMono.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class NailManMonoTest : public ::testing::Test {
protected:
    NailManMonoTest() {
        engine::Seam<engine::Random::State>::Reset();
        // A fixed seed makes the picks the same on every run; the seam is reset on both sides so
        // the generator's state does not pass between tests.
        engine::Random::Shared().InitState(7);
    }
    ~NailManMonoTest() override { engine::Seam<engine::Random::State>::Reset(); }

    // A mascot whose animator has the states with these lengths.
    NailManMono* Mascot(const std::vector<std::pair<NailManAni, float>>& states) {
        engine::GameObject* go = engine::GameObject::Create("NailMan");
        engine::Animator* animator = go->AddComponent<engine::Animator>();
        for (const auto& [ani, seconds] : states) {
            auto clip = std::make_shared<engine::AnimationClip>(NailManAniName(ani));
            clip->SetLength(seconds);
            animator->AddState(NailManAniName(ani), clip);
        }
        auto* mono = go->AddComponent<NailManMono>();
        mono->animator = animator;
        return mono;
    }
    NailManMono* FullMascot() {
        // The states cover the two idles, the greeting and the motions the loop can pick. Jump,
        // Snap and Walk are left out because neither the loop nor a tap plays them.
        return Mascot({{NailManAni::NailManIdle, 1.0f},
                       {NailManAni::NailManIdle2, 1.0f},
                       {NailManAni::NailManHi, 0.8f},
                       {NailManAni::NailManCircle, 0.5f},
                       {NailManAni::NailManClap, 0.5f},
                       {NailManAni::NailManLook, 0.5f},
                       {NailManAni::NailManScratch, 0.5f},
                       {NailManAni::NailManWrench, 0.5f}});
    }
    // Adding 0.5 rounds to the nearest frame, so 1.2 seconds is 72 steps even if the division
    // lands just below 72.
    void Run(double seconds) { player_.StepFrames(static_cast<int32_t>(seconds / kFrame + 0.5), kFrame); }

    engine::Player player_;
};

TEST_F(NailManMonoTest, TheLoopIdlesThenPlaysTwoOrThreeMotionsNeverRepeatedInTheNextCycle) {
    NailManMono* mono = FullMascot();
    mono->OnEnter();
    EXPECT_EQ(mono->curAniState, NailManAni::NailManIdle);
    std::vector<std::vector<NailManAni>> cycles;
    // One minute of frames. A cycle lasts 3 seconds with two motions (1 + 1 + 0.5 + 0.5) or 3.5
    // with three, so well over ten fit.
    for (int i = 0; i < 60 * 60; ++i) {
        // A change of the list marks a new cycle. Neighbouring cycles share no random motion, so
        // two in a row cannot look alike.
        if (cycles.empty() || cycles.back() != mono->curDoingAniList) cycles.push_back(mono->curDoingAniList);
        player_.Step(kFrame);
    }
    ASSERT_GE(cycles.size(), 10u);
    for (size_t c = 0; c < cycles.size(); ++c) {
        const std::vector<NailManAni>& cycle = cycles[c];
        // Two idles plus two or three motions.
        ASSERT_GE(cycle.size(), 4u);
        ASSERT_LE(cycle.size(), 5u);
        EXPECT_EQ(cycle[0], NailManAni::NailManIdle);
        EXPECT_EQ(cycle[1], NailManAni::NailManIdle2);
        if (c == 0) continue;
        // The first two entries are the idles, which do repeat, so only what follows them is
        // compared.
        const std::set<NailManAni> before(cycles[c - 1].begin() + 2, cycles[c - 1].end());
        for (size_t k = 2; k < cycle.size(); ++k) EXPECT_EQ(before.count(cycle[k]), 0u) << "cycle " << c;
    }
}

TEST_F(NailManMonoTest, ATapCountsOnlyWhileTheFirstIdlePlays) {
    NailManMono* mono = FullMascot();
    mono->OnEnter();
    // The first idle ends at 1.0 seconds, so this stops about 0.2 seconds into the second.
    Run(1.2);
    ASSERT_EQ(mono->curAniState, NailManAni::NailManIdle2);
    mono->OnClick();
    EXPECT_EQ(mono->curAniState, NailManAni::NailManIdle2);

    // Back in the first idle of a later cycle: the tap plays Circle, Look or Hi, then a new cycle.
    for (int i = 0; i < 60 * 30 && mono->curAniState != NailManAni::NailManIdle; ++i) player_.Step(kFrame);
    ASSERT_EQ(mono->curAniState, NailManAni::NailManIdle);
    mono->OnClick();
    const NailManAni tapped = mono->curAniState;
    EXPECT_TRUE(tapped == NailManAni::NailManCircle || tapped == NailManAni::NailManLook ||
                tapped == NailManAni::NailManHi)
        << NailManAniName(tapped);
    // The longest answer is the greeting at 0.8 seconds and the shortest lasts 0.5, so after 0.9
    // the new cycle is in its one-second first idle in either case.
    Run(0.9);
    EXPECT_EQ(mono->curAniState, NailManAni::NailManIdle);
}

TEST_F(NailManMonoTest, AGreetingReplacesTheRunningCycleAtOnce) {
    NailManMono* mono = FullMascot();
    mono->OnEnter();
    Run(1.2);
    ASSERT_EQ(mono->curAniState, NailManAni::NailManIdle2);
    mono->OnHi();
    EXPECT_EQ(mono->curAniState, NailManAni::NailManHi);
    // Stopping ends the loop but leaves curAniState alone, so the greeting is still on record
    // three seconds later.
    mono->StopAni();
    Run(3.0);
    EXPECT_EQ(mono->curAniState, NailManAni::NailManHi);
}

TEST_F(NailManMonoTest, AMissingStateEndsTheLoopWithAnError) {
    NailManMono* mono = Mascot({{NailManAni::NailManIdle, 1.0f}});
    const testsupport::LogCapture log;
    mono->OnHi();
    // The missing greeting is skipped; the missing second idle ends the loop for good.
    EXPECT_TRUE(log.Contains("nailman ani has no state NailManHi"));
    // Passes the end of the one-second idle, where the loop asks for the second idle, gets a
    // length of 0 and stops.
    Run(1.5);
    EXPECT_TRUE(log.Contains("error in nail man ani time, ani: NailManIdle2"));
    // The failed second idle was not recorded, so the first remains the current state.
    EXPECT_EQ(mono->curAniState, NailManAni::NailManIdle);
    Run(5.0);
    EXPECT_EQ(mono->curAniState, NailManAni::NailManIdle);
}

TEST_F(NailManMonoTest, APickLeavesOutTheExcludedAndGivesNoMoreThanItHas) {
    engine::Random& random = engine::Random::Shared();
    const std::vector<int> source = {1, 2, 3, 4, 5};
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> picks = NailManMono::PickSeveralAni(source, 3, std::vector<int>{2, 4, 5}, random);
        // Three are asked for, but leaving out 2, 4 and 5 leaves only 1 and 3. Their order is
        // random, hence the comparison as sets.
        ASSERT_EQ(picks.size(), 2u);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()), (std::set<int>{1, 3}));
    }
    EXPECT_EQ(NailManMono::PickSeveralAni(source, 2, std::vector<int>{}, random).size(), 2u);
}

} // namespace
} // namespace game
