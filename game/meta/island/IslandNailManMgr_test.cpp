/*
 * Drives the mascot manager on small scenes built in memory, from choosing a point to releasing
 * what was made. The fixture registers the component types, hands the manager a minimal prefab and
 * builds scenes whose points sit under a NailMan group. Mascots gather in the manager's list until
 * a release call, so several tests load more than once and then look at both that list and the
 * current mascot.
 */
#include "game/meta/island/IslandNailManMgr.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "game/meta/island/IslandConst.h"

namespace game {
namespace {

class IslandNailManMgrTest : public ::testing::Test {
protected:
    IslandNailManMgrTest() {
        // The prefabs name their components by type string, so the types are registered before a
        // test creates a mascot.
        engine::RenderTypes::Register();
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
    // A mascot is a direct child of its point, so the parent's name tells which step was chosen.
    static std::string PointOf(const NailManMono* mono) { return mono->transform()->parent()->gameObject()->name(); }

    engine::Player player_;
    IslandNailManMgr mgr_;
};

// With points 0 and 2, step 3 takes 2 and step 2 takes 0, since a point equal to the current step
// does not count as below it. Step 9 skips the absent points 3 to 8 and lands on 2.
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
    // Loading does not release the earlier mascots, so the four calls leave four entries although
    // they use two points.
    EXPECT_EQ(mgr_.nailManList.size(), 4u);
}

// A mascot alone under its point wears its own material and casts its shadow; one that shares the
// point with another object stands on ice: the ice material on every part, and no shadow.
TEST_F(IslandNailManMgrTest, AMascotSharingItsPointStandsOnIce) {
    mgr_.nailManGo = std::make_shared<engine::Prefab>("NailMan", nlohmann::json::parse(R"({"name": "NailMan",
        "components": [{"type": "NailManMono", "fields": {
            "m_Mat": {"shader": "Custom/Island", "name": "Body"}, "m_IceMat": {"shader": "Custom/Island", "name": "Ice"}}}],
        "children": [{"name": "Torso", "components": [{"type": "MeshRenderer"}]},
                     {"name": "Head", "components": [{"type": "MeshRenderer"}]}]})"));
    engine::Transform* scene = Scene({0, 1});
    // The rock shares the point of step 1, while the point of step 0 stays empty. Step 1 therefore
    // loads onto a free point and step 2 onto the shared one.
    engine::GameObject::Create("Rock")->transform()->SetParent(scene->Find("NailMan/NailManStep1"), false);
    struct Case {
        int32_t curStep;
        const char* material;
        engine::ShadowCastingMode shadow;
    } const cases[] = {{1, "Body", engine::ShadowCastingMode::On}, {2, "Ice", engine::ShadowCastingMode::Off}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curStep);
        const testsupport::LogCapture log;
        NailManMono* mono = mgr_.LoadNailMan(c.curStep, scene);
        ASSERT_NE(mono, nullptr);
        EXPECT_EQ(log.Errors(), 0);
        const auto parts = mono->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
        // The count is asserted first, as the loop below would pass without checking anything on
        // an empty result.
        ASSERT_EQ(parts.size(), 2u);
        for (const engine::MeshRenderer* part : parts) {
            ASSERT_NE(part->sharedMaterial(), nullptr);
            EXPECT_EQ(part->sharedMaterial()->name(), c.material);
            EXPECT_EQ(part->shadowCastingMode(), c.shadow);
        }
    }
}

// No point number lies below 0, so even a scene that has point 0 yields no mascot, and the failed
// load must not clear the one loaded before.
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
    // Called again after a frame, when the first mascot has been released, to show that a repeated
    // call still spares the current one.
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
    // Asks the engine and not the manager's list, so a mascot dropped from the list but left alive
    // would be noticed.
    EXPECT_TRUE(engine::FindObjectsOfType<NailManMono>(true).empty());
}

} // namespace
} // namespace game
