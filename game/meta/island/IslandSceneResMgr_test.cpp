// Island scene bundles on the device and from the loopback server: presence checks, loads, and the
// download policies after a win, near the end of a scene and once a scene is finished.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Seam.h"
#include "game/framework/testing/BindFake.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/ABDownloadTask.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/meta/link/PlayerAssetCoreplayLink.h"
#include "game/meta/testing/IslandTestEnv.h"

namespace game {
namespace {

using testsupport::IslandTestEnv;
using testsupport::IslandTestScene;

IslandSceneResMgr& Res() {
    return IslandSceneResMgr::Instance();
}

// The level controller's count of played levels, as a player with that many wins has it.
class PlayedLevels {
public:
    explicit PlayedLevels(int32_t count) {
        CoreplayMgr::Instance().gameData = std::make_unique<GameDataCtrl>();
        CoreplayMgr::Instance().gameData->playedLevelCount = count;
    }
    ~PlayedLevels() { testsupport::Forget<CoreplayMgr>(); }
};

bool AnyDownloading(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        if (ABDownloadMgr::CheckIsDownloading(key)) return true;
    return false;
}

// No download task is queued or running.
bool NoneDownloading() {
    return ABDownloadMgr::abDic().empty();
}

TEST(IslandSceneResMgr, AddressesAndPresenceFollowTheSceneId) {
    IslandTestEnv env({{1, {20}}, {2, {20}, false}, {3, {20}, true, false}, {9999, {}}});
    ASSERT_TRUE(env.inited());
    EXPECT_EQ(IslandSceneResMgr::GetPreResKey(12), "listislandpre/islandpre12");
    EXPECT_EQ(Res().GetAllSceneResKeys(12), (std::vector<std::string>{"listisland/islandscene_12/so",
                                                                        "listisland/islandscene_12/scene",
                                                                        "listisland/islandscene_12/music"}));
    EXPECT_EQ(Res().GetAllSceneResKeys(9999).size(), 2u);
    struct Case {
        int32_t scene;
        bool preview;
        bool all;
    };
    // 9999 has neither preview nor music, and needs neither.
    for (const Case& c : std::vector<Case>{{1, true, true}, {2, false, false}, {3, false, false}, {9999, false, true}}) {
        EXPECT_EQ(Res().CheckPreResExist(c.scene), c.preview) << c.scene;
        EXPECT_EQ(Res().CheckAllSceneResExist(c.scene), c.all) << c.scene;
    }
}

TEST(IslandSceneResMgr, StepListsLoadSortedAndCachedAndModelsArriveOnALaterFrame) {
    IslandTestEnv env({{1, {20, 20, 20}}, {2, {20}, false}});
    std::shared_ptr<const IslandSceneSO> so;
    int32_t calls = 0;
    Res().LoadSceneSO(1, [&](const std::shared_ptr<const IslandSceneSO>& s) {
        so = s;
        ++calls;
    });
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(so);
    EXPECT_EQ(so->GetFirstStep()->stepId, 1);
    EXPECT_TRUE(so->canBuild);
    Res().LoadSceneSO(1, [&](const std::shared_ptr<const IslandSceneSO>& s) { EXPECT_EQ(s, so); });
    Res().LoadSceneSO(2, [&](const std::shared_ptr<const IslandSceneSO>& s) {
        EXPECT_EQ(s, nullptr);
        ++calls;
    });
    EXPECT_EQ(calls, 2);

    std::shared_ptr<engine::Prefab> pre, scene;
    bool preDone = false, sceneDone = false, missingDone = false;
    Res().LoadPrePrefabAsync(1, [&](const std::shared_ptr<engine::Prefab>& p) {
        pre = p;
        preDone = true;
    });
    Res().LoadScenePrefabAsync(1, [&](const std::shared_ptr<engine::Prefab>& p) {
        scene = p;
        sceneDone = true;
    });
    Res().LoadScenePrefabAsync(2, [&](const std::shared_ptr<engine::Prefab>& p) {
        EXPECT_EQ(p, nullptr);
        missingDone = true;
    });
    EXPECT_FALSE(preDone);
    ASSERT_TRUE(env.env().FramesUntil([&] { return preDone && sceneDone && missingDone; }));
    ASSERT_TRUE(pre && scene);
    EXPECT_EQ(pre->root()["name"], "Pre1");
    EXPECT_EQ(scene->root()["name"], "IslandScene1");

    Res().TryReleaseSceneRes(1);
    Res().TryReleasePreRes(1);
    EXPECT_FALSE(Res().IsSceneSOCached(1));
    EXPECT_FALSE(RemoteAssetBundleMgr::CheckAbInMemory(IslandSceneResMgr::GetSOResKey(1)));
    EXPECT_FALSE(RemoteAssetBundleMgr::CheckAbInMemory(IslandSceneResMgr::GetPreResKey(1)));
}

TEST(IslandSceneResMgr, PayingTheLastStepUnlocksTheNextIslandOnceItsDownloadBroughtThePreviewToo) {
    IslandTestEnv env({{1, {20, 40}}, {2, {20, 20, 20}, false}, {9999, {}}});
    ASSERT_TRUE(env.inited());
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    // Start-up already asked for the next island: a two-step scene is always near its end.
    const std::vector<std::string> keys = Res().GetDownloadResKeys(2);
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys.back(), IslandSceneResMgr::GetPreResKey(2));
    EXPECT_TRUE(AnyDownloading(keys));

    // Paid before the bundles arrive: the next island stays locked.
    EXPECT_TRUE(save.AddCurStepComsume(20));
    save.TryStartStep(1, {});
    EXPECT_TRUE(save.AddCurStepComsume(40));
    std::shared_ptr<const IslandSceneSO> so;
    Res().LoadSceneSO(1, [&](const std::shared_ptr<const IslandSceneSO>& s) { so = s; });
    ASSERT_TRUE(save.CheckJustCompleteScene(so.get()));
    save.CompleteScene(1);

    ASSERT_TRUE(env.StepUntil([] { return NoneDownloading(); }));
    // Without its preview the island would count as missing for ever.
    EXPECT_TRUE(Res().CheckPreResExist(2));
    ASSERT_TRUE(Res().CheckAllSceneResExist(2));

    int32_t ends = 0;
    IslandTestEnv::Mgr().TryUnLockNextScene([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(save.CurSceneId(), 2);
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_EQ(save.GetCurStepTotalConsume(), 20);
    // The downloaded island is there after a restart too.
    ASSERT_TRUE(env.RestartAfterPause());
    EXPECT_EQ(IslandTestEnv::Save().CurSceneId(), 2);
    EXPECT_TRUE(Res().CheckAllSceneResExist(2));
}

TEST(IslandSceneResMgr, ADownloadFetchesThePreviewOnlyWhenItIsMissing) {
    IslandTestEnv env({{1, {20, 20, 20, 20, 20, 20}}, {2, {20}, false, true, true, -1, -1, true}, {3, {20}, false}});
    ASSERT_TRUE(env.StartIslands());
    EXPECT_EQ(Res().GetDownloadResKeys(2).size(), 3u);
    EXPECT_EQ(Res().GetDownloadResKeys(3).size(), 4u);
    Res().DownLoadAllSceneRes(2);
    Res().DownLoadAllSceneRes(3);
    ASSERT_TRUE(env.StepUntil([] { return NoneDownloading(); }));
    EXPECT_TRUE(Res().CheckAllSceneResExist(2));
    EXPECT_TRUE(Res().CheckAllSceneResExist(3));
    // A scene that is all present is not asked for again.
    const int before = env.server().bundleRequests();
    Res().DownLoadAllSceneRes(3);
    Res().DownLoadPreRes(3);
    EXPECT_TRUE(NoneDownloading());
    EXPECT_EQ(env.server().bundleRequests(), before);
}

TEST(IslandSceneResMgr, TheNextSceneDownloadsFromTheFourthStepFromTheEnd) {
    const std::vector<int32_t> ten(10, 20);
    IslandTestEnv env({{1, ten}, {2, {20}, false}});
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    const std::vector<std::string> next = Res().GetDownloadResKeys(2);
    for (int32_t step = 1; step <= 7; ++step) {
        ABDownloadMgr::StopAll();
        engine::Seam<ABDownloadMgr::State>::Reset();
        engine::Seam<ABDownloadTask::State>::Reset();
        engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = true; // the loopback server's plain http
        Res().TryDownloadNextScene();
        // Position 6 (the seventh step) is the first of the last four.
        EXPECT_EQ(AnyDownloading(next), step == 7) << step;
        EXPECT_TRUE(save.AddCurStepComsume(20));
        save.TryStartStep(1, {});
    }
}

TEST(IslandSceneResMgr, ACurrentStepMissingFromTheSceneAssetStillFetchesTheNextScene) {
    IslandTestEnv env({{1, {20, 20, 20}}, {2, {20}, false}});
    PrefsUtil::SetString(SaveKeys::ISLAND_MODEL_DATA_KEY,
                         R"({"unlockedSceneList":[1],"completeSceneList":[],"canShowSceneList":[],)"
                         R"("curSceneSaveData":{"sceneId":1,"completeStepList":[],"curStep":7,)"
                         R"("curStepConsumeNutsCount":0,"curStepTotalConsumeCount":20,"Reliable":true},"curSceneId":1})");
    ASSERT_TRUE(env.StartIslands());
    EXPECT_EQ(IslandTestEnv::Save().CurStepId(), 7);
    EXPECT_TRUE(AnyDownloading(Res().GetDownloadResKeys(2)));
}

TEST(IslandSceneResMgr, PreviewsDownloadFromTenPlayedLevelsInAWindowSetByTheUnlockedScenes) {
    // Sixteen real scenes, each of one step; the first `packed` of them ship with the game.
    const auto chain = [](int32_t packed) {
        std::vector<IslandTestScene> scenes;
        for (int32_t id = 1; id <= 16; ++id)
            scenes.push_back({id, {20}, id <= packed});
        scenes.push_back({9999, {}});
        return scenes;
    };
    struct Case {
        int32_t packed;
        int32_t unlocked;
        int32_t played;
        int32_t window; // chain positions whose previews are asked for; 0 for none
    };
    // Six unlocked scenes bring the window back to 10 positions.
    const std::vector<Case> cases = {{0, 0, 10, 5}, {1, 1, 9, 0}, {1, 1, 10, 10}, {2, 2, 12, 15}, {6, 6, 10, 10}};
    for (const Case& c : cases) {
        IslandTestEnv env(chain(c.packed));
        ASSERT_TRUE(env.StartIslands());
        for (int32_t u = 1; u < c.unlocked; ++u) {
            IslandTestEnv::Save().AddCurStepComsume(20);
            IslandTestEnv::Save().CompleteScene(u);
            IslandTestEnv::Mgr().TryUnLockNextScene({});
        }
        ASSERT_EQ(IslandTestEnv::Save().GetUnlockedScenesCount(), c.unlocked);
        ABDownloadMgr::StopAll();
        engine::Seam<ABDownloadMgr::State>::Reset();
        engine::Seam<ABDownloadTask::State>::Reset();
        // The reset forgot that the loopback server is reached over plain http.
        engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = true;
        PlayedLevels played(c.played);
        // The win's step of the puzzle reaches the island downloads through the meta link.
        testsupport::BindFake<CoreplayMetaPort, PlayerAssetCoreplayLink>();
        engine::Seam<CoreplayMetaPort>::Get().TryDownloadMoreSceneRes();
        engine::Seam<CoreplayMetaPort>::Reset();
        // The next scene (one step, so always near its end) comes whole, with its preview.
        const int32_t next = IslandTestEnv::Save().GetNextCanUnlockSceneId();
        EXPECT_TRUE(AnyDownloading(Res().GetAllSceneResKeys(next)));
        for (int32_t id = c.packed + 1; id <= 16; ++id)
            EXPECT_EQ(ABDownloadMgr::CheckIsDownloading(IslandSceneResMgr::GetPreResKey(id)),
                      id <= c.window || id == next)
                << "played " << c.played << " unlocked " << c.unlocked << " scene " << id;
    }
}

} // namespace
} // namespace game
