// The island progress through the island manager's start-up, on the real store and real bundles
// built from island content: first starts, paying steps, restarts after a pause and after a kill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/testing/LogCapture.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/meta/testing/IslandTestEnv.h"

namespace game {
namespace {

using testsupport::IslandTestEnv;
using testsupport::IslandTestScene;

// Each entry gives a scene id and the costs of its steps: scene 1 has three steps for 20, 40 and
// 60 coins, scene 2 has two for 20 each, and 9999 is the placeholder without steps.
const std::vector<IslandTestScene> kTwoPacked = {{1, {20, 40, 60}}, {2, {20, 20}}, {9999, {}}};

// Start-up alone unlocks scene 1 and starts its first step, without a call from the test.
TEST(IslandSaveModel, FirstStartWithPackedBundlesBuildsStepOneOfTheFirstSceneAtItsCost) {
    IslandTestEnv env(kTwoPacked);
    ASSERT_TRUE(env.inited());
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    EXPECT_EQ(save.data().unlockedSceneList, std::vector<int32_t>{1});
    EXPECT_EQ(save.CurSceneId(), 1);
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_EQ(save.GetCurStepTotalConsume(), 20);
    EXPECT_EQ(IslandTestEnv::Mgr().GetStepState(1), IslandStepState::Building);
    EXPECT_EQ(IslandTestEnv::Mgr().GetStepState(2), IslandStepState::Locked);
    EXPECT_FALSE(IslandTestEnv::Mgr().CheckCurSceneComplete());
    EXPECT_EQ(IslandTestEnv::Mgr().GetIslandSceneUnlockState(1), IslandSceneUnlockState::UnLocked);
    EXPECT_EQ(IslandTestEnv::Mgr().GetIslandSceneUnlockState(9999), IslandSceneUnlockState::Locked);
    // The unlock is on disk already, in the record's own key order.
    EXPECT_EQ(PrefsUtil::GetString(SaveKeys::ISLAND_MODEL_DATA_KEY),
              R"({"unlockedSceneList":[1],"completeSceneList":[],"canShowSceneList":[],"curSceneSaveData":)"
              R"({"sceneId":1,"completeStepList":[],"curStep":1,"curStepConsumeNutsCount":0,)"
              R"("curStepTotalConsumeCount":20,"Reliable":true},"curSceneId":1})");
}

// A scene counts as present when its scene, preview and music bundles are all there. Lacking any
// one of them, or with no scenes configured, start-up must leave the default placeholder.
TEST(IslandSaveModel, FirstStartWithoutTheFirstScenesBundlesUnlocksNothing) {
    struct Case {
        const char* name;
        std::vector<IslandTestScene> scenes;
    };
    // Each of the first three cases switches off one more trailing flag, in the order scene,
    // preview, music, and leaves the earlier ones on.
    const std::vector<Case> cases = {
        {"scene on the server only", {{1, {20}, false}, {9999, {}}}},
        {"preview missing", {{1, {20}, true, false}, {9999, {}}}},
        {"music missing", {{1, {20}, true, true, false}, {9999, {}}}},
        {"empty chain", {}},
    };
    for (const Case& c : cases) {
        IslandTestEnv env(c.scenes);
        ASSERT_TRUE(env.StartIslands()) << c.name;
        IslandSaveModel& save = IslandTestEnv::Save();
        EXPECT_TRUE(save.data().unlockedSceneList.empty()) << c.name;
        // With no scene to unlock, the default record falls back to the placeholder id.
        EXPECT_EQ(save.CurSceneId(), 9999) << c.name;
        // The placeholder stays one: no step was started on it.
        EXPECT_FALSE(save.data().curSceneSaveData.Reliable) << c.name;
        EXPECT_EQ(save.CurStepId(), 0) << c.name;
        EXPECT_TRUE(IslandTestEnv::Mgr().CheckCurSceneComplete()) << c.name;
        EXPECT_EQ(IslandTestEnv::Mgr().GetIslandSceneUnlockState(9999), IslandSceneUnlockState::UnLocked) << c.name;
    }
}

// Neither id is in the unlocked list: 9999 is the current placeholder and scene 1 is configured
// without its bundles. Both calls must stop at the first check of TryStartStep.
TEST(IslandSaveModel, StartingAStepOnAPlaceholderChangesNothing) {
    IslandTestEnv env({{1, {20}, false}, {9999, {}}});
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    for (const int32_t scene : {9999, 1}) {
        int32_t replies = 0;
        // Starts at -1 so that a reply of 0, the placeholder's step, can be told from no reply.
        int32_t replied = -1;
        save.TryStartStep(scene, [&](int32_t step) {
            ++replies;
            replied = step;
        });
        EXPECT_EQ(replies, 1);
        EXPECT_EQ(replied, 0);
        EXPECT_FALSE(save.data().curSceneSaveData.Reliable);
        EXPECT_TRUE(save.CheckNeedStartNextScene());
    }
}

// Walks scene 1 through its three steps, records it as complete and moves on to scene 2, checking
// the record at each stage.
TEST(IslandSaveModel, PaidStepsCompleteAndTheNextStartsAtItsCost) {
    IslandTestEnv env(kTwoPacked);
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    // 5 of 20 coins gives a progress of 0.25 and leaves 15 to pay.
    EXPECT_FALSE(save.AddCurStepComsume(5));
    EXPECT_FLOAT_EQ(save.GetCurProgress(), 0.25f);
    EXPECT_EQ(save.GetRemainStepTotalConsume(), 15);
    // An overpayment still completes, once.
    EXPECT_TRUE(save.AddCurStepComsume(25));
    // Paying nothing still returns true, because 30 coins already cover the cost of 20, and the
    // step must not be listed a second time.
    EXPECT_TRUE(save.AddCurStepComsume(0));
    EXPECT_EQ(save.data().curSceneSaveData.completeStepList, std::vector<int32_t>{1});
    EXPECT_EQ(save.GetCurSceneCurStepConsumeCount(), 30);
    // 30 divided by 20; progress is not capped at 1.
    EXPECT_FLOAT_EQ(IslandTestEnv::Mgr().GetCurStepProgress(), 1.5f);

    std::vector<int32_t> replies;
    // Collects each replied id, so the order and number of replies can be checked in one go at the
    // end.
    const auto start = [&] { save.TryStartStep(1, [&](int32_t step) { replies.push_back(step); }); };
    // Closes step 1 and opens step 2 with nothing paid; the 10 coins paid too much are not carried
    // over.
    start();
    EXPECT_EQ(save.CurStepId(), 2);
    EXPECT_EQ(save.GetCurStepTotalConsume(), 40);
    EXPECT_EQ(save.GetCurSceneCurStepConsumeCount(), 0);
    start(); // not yet paid: the same step
    EXPECT_TRUE(save.AddCurStepComsume(40));
    // Step 2 is now paid, so this call moves on to step 3.
    start();
    EXPECT_TRUE(save.AddCurStepComsume(60));
    // Without an asset there is nothing to compare against, so the answer is false even though all
    // steps are paid.
    EXPECT_TRUE(save.CheckJustCompleteScene(nullptr) == false);
    // The scene is finished: the last step is answered and nothing changes.
    const std::string before = save.GetSaveProfile();
    start();
    EXPECT_EQ(save.GetSaveProfile(), before);
    // The four calls reply 2 for the new step, 2 while it is unpaid, 3 once it is paid, and 3
    // again when no step is left.
    EXPECT_EQ(replies, (std::vector<int32_t>{2, 2, 3, 3}));
    EXPECT_EQ(IslandTestEnv::Mgr().GetStepState(3), IslandStepState::Complete);
    // Scene 1 has no step 4; an id that is neither complete nor current reads as locked.
    EXPECT_EQ(IslandTestEnv::Mgr().GetStepState(4), IslandStepState::Locked);

    // Finished but not yet recorded: the next scene must wait for the record.
    bool finished = false;
    save.NextCheckNextScene(1, [&](bool f) { finished = f; });
    EXPECT_TRUE(finished);
    // This check looks at the list of complete scenes and not at the steps, so it stays false
    // until CompleteScene runs.
    EXPECT_FALSE(save.CheckNeedStartNextScene());
    save.CompleteScene(1);
    // The second call finds the scene already recorded and must not add it again.
    save.CompleteScene(1);
    EXPECT_EQ(save.data().completeSceneList, std::vector<int32_t>{1});
    EXPECT_TRUE(save.CheckAllIslandComplete());
    EXPECT_EQ(IslandTestEnv::Mgr().GetIslandSceneUnlockState(1), IslandSceneUnlockState::Complete);
    EXPECT_EQ(save.GetNextCanUnlockSceneId(), 2);

    int32_t ends = 0;
    // Scene 1 is now recorded as complete, which is what lets the next scene unlock.
    IslandTestEnv::Mgr().TryUnLockNextScene([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(save.CurSceneId(), 2);
    // Step ids start again in each scene, so this is the first step of scene 2, not of scene 1.
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_EQ(save.data().unlockedSceneList, (std::vector<int32_t>{1, 2}));
    // Every real scene unlocked: the chain's placeholder is next, and it never unlocks.
    EXPECT_EQ(save.GetNextCanUnlockSceneId(), 9999);
}

// Unlocking replaces the step record, so each refused unlock must return before that happens.
// Comparing the serialized record before and after would show a change in any field.
TEST(IslandSaveModel, UnlockingAgainOrOverASceneBeingBuiltKeepsItsProgress) {
    IslandTestEnv env(kTwoPacked);
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    EXPECT_TRUE(save.AddCurStepComsume(20));
    // Moves to step 2, where 7 coins are then paid, so there is both a complete step and a part
    // payment to lose.
    save.TryStartStep(1, {});
    EXPECT_FALSE(save.AddCurStepComsume(7));
    const std::string before = save.GetSaveProfile();

    testsupport::LogCapture log;
    int32_t ends = 0;
    save.TryUnlockScene(1, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.CountContaining("[Island]: Repeat Unlock Scene 1 "), 1);
    EXPECT_EQ(save.GetSaveProfile(), before);

    // The next scene is present but not due while scene 1 is being built.
    IslandTestEnv::Mgr().TryUnLockNextScene([&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(save.GetSaveProfile(), before);

    // Unknown scenes, the placeholder and a missing scene only run the end action.
    for (const int32_t scene : {3, 9999}) save.TryUnlockScene(scene, [&] { ++ends; });
    // Two more calls make four: scene 3 is not configured and 9999 is the default id. Both return
    // early, yet still run the end action.
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(save.GetSaveProfile(), before);
}

// A kill gives no chance to save pending changes, so what survives here was written by the
// payments themselves.
TEST(IslandSaveModel, AKillBetweenStepPaymentsLosesNoPaidStep) {
    IslandTestEnv env(kTwoPacked);
    ASSERT_TRUE(env.StartIslands());
    // Pays the full cost, which writes the record. The next step is deliberately not started
    // before the kill, leaving that to start-up.
    EXPECT_TRUE(IslandTestEnv::Save().AddCurStepComsume(20));
    ASSERT_TRUE(env.RestartAfterKill());
    // The paid step survived; start-up moved on to the next one.
    EXPECT_EQ(IslandTestEnv::Save().data().curSceneSaveData.completeStepList, std::vector<int32_t>{1});
    EXPECT_EQ(IslandTestEnv::Save().CurStepId(), 2);
    EXPECT_EQ(IslandTestEnv::Save().GetCurStepTotalConsume(), 40);

    EXPECT_TRUE(IslandTestEnv::Save().AddCurStepComsume(40));
    IslandTestEnv::Save().TryStartStep(1, {});
    // Pays the last step without calling CompleteScene, so the stored record has all steps
    // complete but the scene missing from the complete list.
    EXPECT_TRUE(IslandTestEnv::Save().AddCurStepComsume(60));
    // Killed after the last payment, before the scene was recorded complete: start-up records it
    // and unlocks the next scene, whose bundles are packed.
    ASSERT_TRUE(env.RestartAfterKill());
    IslandSaveModel& save = IslandTestEnv::Save();
    EXPECT_EQ(save.data().completeSceneList, std::vector<int32_t>{1});
    EXPECT_EQ(save.data().unlockedSceneList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(save.CurSceneId(), 2);
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_EQ(save.GetCurStepTotalConsume(), 20);
}

// Neither change here is written at once: a part payment and a newly shown scene just set the save
// flag. The pause is what brings them to disk.
TEST(IslandSaveModel, PartPaymentsAndShownScenesSurviveAPause) {
    IslandTestEnv env(kTwoPacked);
    ASSERT_TRUE(env.StartIslands());
    EXPECT_FALSE(IslandTestEnv::Save().AddCurStepComsume(12));
    IslandTestEnv::Save().TryAddCanShowScene(1);
    ASSERT_TRUE(env.RestartAfterPause());
    EXPECT_EQ(IslandTestEnv::Save().GetCurSceneCurStepConsumeCount(), 12);
    EXPECT_EQ(IslandTestEnv::Save().GetCanShowScenes(), std::vector<int32_t>{1});
}

// The shown list may grow by the next scene of the chain and by no other, whatever order the calls
// come in.
TEST(IslandSaveModel, ShownScenesGrowOneAtATimeAlongTheChain) {
    IslandTestEnv env({{1, {20}}, {2, {20}}, {3, {20}}, {9999, {}}});
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    // Each pair holds the scene passed in and the list expected after the call. Scene 2 is refused
    // while 1 is due, and 3 while 2 is due; repeats change nothing, and 9999 is refused even after
    // the three real scenes.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> steps = {
        {2, {}}, {1, {1}}, {3, {1}}, {2, {1, 2}}, {2, {1, 2}}, {1, {1, 2}}, {3, {1, 2, 3}}, {9999, {1, 2, 3}},
    };
    for (const auto& [scene, expected] : steps) {
        save.TryAddCanShowScene(scene);
        EXPECT_EQ(save.GetCanShowScenes(), expected) << scene;
    }
    EXPECT_EQ(save.GetCanShowScenesCount(), 3);
}

// After the restart the shown scene keeps index 0 and the chain still has three entries, so a
// scene that is both shown and configured is not listed twice.
TEST(IslandSaveModel, ShownScenesLeadTheChainAfterARestart) {
    IslandTestEnv env({{1, {20}}, {2, {20}}, {3, {20}}});
    ASSERT_TRUE(env.StartIslands());
    IslandTestEnv::Save().TryAddCanShowScene(1);
    ASSERT_TRUE(env.RestartAfterPause());
    EXPECT_EQ(IslandConfigMgr::Instance().GetSceneIndex(1), 0);
    EXPECT_EQ(IslandConfigMgr::Instance().CurReliableSceneList.size(), 3u);
}

// Covers an empty text, text that does not parse, and valid JSON that is an array where an object
// is expected. Each must end in the same state as a first start.
TEST(IslandSaveModel, UnreadableRecordsStartOverFromTheDefaultRecord) {
    for (const char* stored : {"", "not json", "[]"}) {
        IslandTestEnv env(kTwoPacked);
        // Stored before StartIslands, because that is when the record is loaded.
        PrefsUtil::SetString(SaveKeys::ISLAND_MODEL_DATA_KEY, stored);
        ASSERT_TRUE(env.StartIslands());
        EXPECT_EQ(IslandTestEnv::Save().CurSceneId(), 1) << stored;
        EXPECT_EQ(IslandTestEnv::Save().CurStepId(), 1) << stored;
    }
}

// Stored counts outside what paying can make: coins paid below zero read as 0; a cost at the
// bottom of its range leaves what remains there instead of overflowing; a fractional count does
// not read, and the record starts over.
TEST(IslandSaveModel, StoredCountsAtTheEndsOfTheirRangeReadWithoutOverflow) {
    // The common start of both stored records; each case appends its own counts and closes the
    // objects.
    const std::string scene = R"({"unlockedSceneList":[1],"completeSceneList":[],"canShowSceneList":[],)"
                              R"("curSceneSaveData":{"sceneId":1,"completeStepList":[],"curStep":1,)";
    {
        // The block ends this environment before the next one is built on the same store.
        IslandTestEnv env(kTwoPacked);
        PrefsUtil::SetString(SaveKeys::ISLAND_MODEL_DATA_KEY,
                             scene + R"("curStepConsumeNutsCount":-5,"curStepTotalConsumeCount":20,"Reliable":true},"curSceneId":1})");
        testsupport::LogCapture log;
        ASSERT_TRUE(env.StartIslands());
        EXPECT_EQ(IslandTestEnv::Save().GetCurSceneCurStepConsumeCount(), 0);
        EXPECT_EQ(IslandTestEnv::Save().GetRemainStepTotalConsume(), 20);
        EXPECT_EQ(log.CountContaining("[Island]: IslandSaveModel curStepConsumeNutsCount -5 below 0 read as 0"), 1);
        // From 0 this payment reaches the top of the 32-bit range exactly, so the 30 coins that
        // follow have to saturate there and not wrap to a negative count.
        EXPECT_TRUE(IslandTestEnv::Save().AddCurStepComsume(2147483647));
        EXPECT_TRUE(IslandTestEnv::Save().AddCurStepComsume(30));
        EXPECT_EQ(IslandTestEnv::Save().GetCurSceneCurStepConsumeCount(), 2147483647);
        // The remainder goes negative after an overpayment; this one still fits in 32 bits, so it
        // is exact.
        EXPECT_EQ(IslandTestEnv::Save().GetRemainStepTotalConsume(), 20 - 2147483647);
    }
    IslandSceneSaveData bottom;
    bottom.curStepTotalConsumeCount = -2147483647 - 1;
    bottom.curStepConsumeNutsCount = 5;
    // Subtracting 5 from the lowest 32-bit value would overflow, so the result stays at that
    // lowest value.
    EXPECT_EQ(bottom.GetRemainStepTotalConsume(), -2147483647 - 1);
    IslandTestEnv env(kTwoPacked);
    PrefsUtil::SetString(SaveKeys::ISLAND_MODEL_DATA_KEY,
                         scene + R"("curStepConsumeNutsCount":1.5,"curStepTotalConsumeCount":20,"Reliable":true},"curSceneId":1})");
    testsupport::LogCapture log;
    ASSERT_TRUE(env.StartIslands());
    EXPECT_EQ(log.CountContaining("field curStepConsumeNutsCount: 1.5"), 1);
    // The record was rejected as a whole, so start-up unlocked scene 1 anew; the 1.5 was not
    // rounded to 1 or 2.
    EXPECT_EQ(IslandTestEnv::Save().GetCurSceneCurStepConsumeCount(), 0);
    EXPECT_EQ(IslandTestEnv::Save().CurStepId(), 1);
}

// Restarts while step 2 is being built, with step 1 complete, so there is progress that has to
// disappear.
TEST(IslandSaveModel, DeveloperRestartUnlocksTheSceneAgainFromItsFirstStep) {
    IslandTestEnv env(kTwoPacked);
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    EXPECT_TRUE(save.AddCurStepComsume(20));
    save.TryStartStep(1, {});
    save.RestartCurScene(1);
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_TRUE(save.data().curSceneSaveData.completeStepList.empty());
    // The id is removed before the unlock adds it again, so it appears once.
    EXPECT_EQ(save.data().unlockedSceneList, std::vector<int32_t>{1});
}

// A readable asset overrides the values it names and the others keep their defaults; an unreadable
// one leaves all the checked values at their defaults and logs one error.
TEST(IslandMgr, AnimationTunablesComeFromTheAssetOrTheDefaultsWithAnErrorLine) {
    {
        IslandTestEnv env(kTwoPacked, R"({"FlyTime": 0.75, "BigIslandCameraSize": 7})");
        ASSERT_TRUE(env.StartIslands());
        EXPECT_FLOAT_EQ(IslandTestEnv::Mgr().IslandAniConfig().FlyTime, 0.75f);
        EXPECT_FLOAT_EQ(IslandConst::BigIslandCameraSize(), 7.0f);
        // Not named in the asset above, so it keeps its default.
        EXPECT_FLOAT_EQ(IslandConst::SmallIslandCameraSize(), 1.0f);
    }
    // The text breaks off after the key, so it does not parse.
    IslandTestEnv env(kTwoPacked, "{\"FlyTime\": ");
    testsupport::LogCapture log;
    ASSERT_TRUE(env.StartIslands());
    EXPECT_EQ(log.CountContaining("[Island]: Load IslandAniConfig.asset Fail"), 1);
    // Back to the default and not 0.75, so the value read by the previous environment does not
    // linger.
    EXPECT_FLOAT_EQ(IslandTestEnv::Mgr().IslandAniConfig().FlyTime, 1.0f);
    EXPECT_FLOAT_EQ(IslandConst::TransSceneMoveTime(), 0.5f);
    // The rest of the start-up went on.
    EXPECT_EQ(IslandTestEnv::Save().CurSceneId(), 1);
}

} // namespace
} // namespace game
