// The shipped islands through the island manager on the real store: the first is packed and starts
// being built at its first cost; the second comes from the loopback server as the first nears its
// end, and paying the first's last step opens it; its scene model is made of the meshes of its
// own bundle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/meta/testing/IslandTestEnv.h"

namespace game {
namespace {

using testsupport::IslandTestEnv;

IslandSceneResMgr& Res() {
    return IslandSceneResMgr::Instance();
}

std::shared_ptr<const IslandSceneSO> StepList(int32_t sceneId) {
    std::shared_ptr<const IslandSceneSO> so;
    Res().LoadSceneSO(sceneId, [&](const std::shared_ptr<const IslandSceneSO>& s) { so = s; });
    return so;
}

TEST(ShippedIslands, TheFirstIslandIsBuiltAndItsLastPaymentOpensTheDownloadedSecond) {
    engine::UITypes::Register();
    engine::AnimationTypes::Register();
    IslandTestEnv env(IslandTestEnv::Shipped{});
    ASSERT_TRUE(env.inited());
    ASSERT_TRUE(env.StartIslands());
    IslandSaveModel& save = IslandTestEnv::Save();
    IslandConfigMgr& config = IslandConfigMgr::Instance();
    ASSERT_EQ(config.CurReliableSceneList.front().sceneId, 1);
    EXPECT_EQ(save.CurSceneId(), 1);
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_EQ(save.GetCurStepTotalConsume(), config.GetStepConsume(1, 1));
    EXPECT_TRUE(Res().CheckAllSceneResExist(1));
    EXPECT_TRUE(Res().CheckAllSceneResExist(9999));
    EXPECT_FALSE(Res().CheckAllSceneResExist(2));

    // Every step paid in full, as the build button does, asking for the next island as it goes.
    const std::shared_ptr<const IslandSceneSO> first = StepList(1);
    ASSERT_TRUE(first);
    for (size_t paid = 0; paid < first->sceneStepList.size(); ++paid) {
        ASSERT_TRUE(save.AddCurStepComsume(save.GetCurStepTotalConsume()));
        Res().TryDownloadNextScene();
        if (paid + 1 < first->sceneStepList.size()) save.TryStartStep(1, {});
    }
    ASSERT_TRUE(save.CheckJustCompleteScene(first.get()));
    save.CompleteScene(1);
    ASSERT_TRUE(env.StepUntil([] { return ABDownloadMgr::abDic().empty(); }));
    ASSERT_TRUE(Res().CheckAllSceneResExist(2));

    int32_t ends = 0;
    IslandTestEnv::Mgr().TryUnLockNextScene([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(save.CurSceneId(), 2);
    EXPECT_EQ(save.CurStepId(), 1);
    EXPECT_EQ(save.GetCurStepTotalConsume(), config.GetStepConsume(2, 1));

    // The downloaded scene: a model per step, at the path its step list names.
    const std::shared_ptr<const IslandSceneSO> second = StepList(2);
    ASSERT_TRUE(second);
    std::shared_ptr<engine::Prefab> prefab;
    bool answered = false;
    Res().LoadScenePrefabAsync(2, [&](const std::shared_ptr<engine::Prefab>& p) {
        prefab = p;
        answered = true;
    });
    ASSERT_TRUE(env.StepUntil([&] { return answered; }));
    ASSERT_TRUE(prefab);
    engine::GameObject* scene = engine::Instantiate(prefab.get());
    ASSERT_NE(scene, nullptr);
    for (const IslandStepConfig& step : second->sceneStepList) {
        engine::Transform* t = scene->transform()->Find(std::string(IslandConst::IslandSceneBaseToBuild) + "/" + step.path);
        ASSERT_NE(t, nullptr) << step.path;
        const auto filters = t->gameObject()->GetComponentsInChildren<engine::MeshFilter>(true);
        ASSERT_FALSE(filters.empty()) << step.path;
        for (const engine::MeshFilter* f : filters)
            EXPECT_TRUE(f->sharedMesh() && !f->sharedMesh()->vertices.empty()) << step.path;
        EXPECT_NE(t->Find(IslandConst::StepHitPosPath), nullptr) << step.path;
        EXPECT_NE(t->Find(IslandConst::StepBubblePosPath), nullptr) << step.path;
    }
    // One mascot point per step, counted from 0 as the mascot's placing reads them.
    for (size_t i = 0; i < second->sceneStepList.size(); ++i)
        EXPECT_NE(scene->transform()->Find(IslandConst::GetNailManPath(static_cast<int32_t>(i))), nullptr) << i;
    EXPECT_EQ(scene->transform()->Find(IslandConst::GetNailManPath(static_cast<int32_t>(second->sceneStepList.size()))),
              nullptr);
    ASSERT_NE(scene->transform()->Find(IslandConst::IslandSceneCanGrayItems), nullptr);
    const engine::Transform* sea = scene->transform()->Find(IslandConst::IslandSceneNoGreyItems);
    ASSERT_NE(sea, nullptr);
    // The water keeps its own layer; the rest of the scene is on the island's.
    const int32_t sceneLayer = engine::LayerMask::NameToLayer(IslandConst::IslandSceneLayerName);
    EXPECT_EQ(scene->layer(), sceneLayer);
    for (const engine::MeshFilter* f : scene->GetComponentsInChildren<engine::MeshFilter>(true)) {
        const bool water = f->transform()->parent() == sea;
        EXPECT_EQ(f->gameObject()->layer(), water ? engine::LayerMask::NameToLayer("Water") : sceneLayer)
            << f->gameObject()->name();
    }
}

} // namespace
} // namespace game
