#include "game/meta/island/IslandNailManMgr.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "game/meta/island/IslandConst.h"

namespace game {
namespace {

class IslandNailManMgrTest : public ::testing::Test {
protected:
    IslandNailManMgrTest() {
        NailManMono::RegisterType();
        mgr_.nailManGo = std::make_shared<engine::Prefab>(
            "NailMan", nlohmann::json{{"name", "NailMan"}, {"components", nlohmann::json::array({{{"type", "NailManMono"}}})}});
    }
    // A scene with mascot points for these steps only.
    static engine::Transform* Scene(const std::vector<int32_t>& points) {
        engine::GameObject* scene = engine::GameObject::Create("IslandScene");
        engine::GameObject* group = engine::GameObject::Create("NailMan");
        group->transform()->SetParent(scene->transform(), false);
        for (const int32_t p : points)
            engine::GameObject::Create("NailManStep" + std::to_string(p))->transform()->SetParent(group->transform(), false);
        return scene->transform();
    }
    static std::string PointOf(const NailManMono* mono) { return mono->transform()->parent()->gameObject()->name(); }

    engine::Player player_;
    IslandNailManMgr mgr_;
};

TEST_F(IslandNailManMgrTest, TheMascotStandsOnTheLastPointBelowTheCurrentStep) {
    engine::Transform* scene = Scene({0, 2});
    struct Case {
        int32_t curStep;
        const char* point; // none: no mascot
    } const cases[] = {{3, "NailManStep2"}, {2, "NailManStep0"}, {1, "NailManStep0"}, {9, "NailManStep2"}};
    for (const Case& c : cases) {
        NailManMono* mono = mgr_.LoadNailMan(c.curStep, scene);
        ASSERT_NE(mono, nullptr) << c.curStep;
        EXPECT_EQ(PointOf(mono), c.point) << c.curStep;
        EXPECT_EQ(mgr_.GetCurNailMan(), mono);
    }
    EXPECT_EQ(mgr_.nailManList.size(), 4u);
}

TEST_F(IslandNailManMgrTest, StepZeroPlacesNoMascotAndKeepsTheCurrentOne) {
    NailManMono* before = mgr_.LoadNailMan(1, Scene({0}));
    ASSERT_NE(before, nullptr);
    const testsupport::LogCapture log;
    EXPECT_EQ(mgr_.LoadNailMan(0, Scene({0})), nullptr);
    EXPECT_TRUE(log.Contains("nail man parent not found stepid 0"));
    EXPECT_EQ(mgr_.GetCurNailMan(), before);
}

TEST_F(IslandNailManMgrTest, ReleasingTheOthersKeepsTheCurrentAndReleasingAllForgetsIt) {
    NailManMono* first = mgr_.LoadNailMan(1, Scene({0}));
    NailManMono* second = mgr_.LoadNailMan(1, Scene({0}));
    ASSERT_TRUE(first && second);
    mgr_.ReleaseOtherNailMan();
    player_.Step(1.0 / 60.0);
    mgr_.ReleaseOtherNailMan();
    ASSERT_EQ(mgr_.nailManList.size(), 1u);
    EXPECT_EQ(mgr_.nailManList[0].Get(), second);
    EXPECT_EQ(mgr_.GetCurNailMan(), second);

    mgr_.ReleasAllNailMan();
    EXPECT_EQ(mgr_.GetCurNailMan(), nullptr);
    EXPECT_TRUE(mgr_.nailManList.empty());
    player_.Step(1.0 / 60.0);
    // Gone with their objects: a tap or a greeting reaches nothing.
    mgr_.NailManOnClick();
    mgr_.NailManDoHi();
    EXPECT_TRUE(engine::FindObjectsOfType<NailManMono>(true).empty());
}

} // namespace
} // namespace game
