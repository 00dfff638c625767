/*
 * Checks that DoActive reaches the enable and disable callbacks only on a real change of flag,
 * counted by a probe component, and that a null object throws and logs one error.
 */
#include "game/framework/ui/ActiveUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class CountSwitches : public engine::Behaviour {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

TEST(ActiveUtilDoActive, SwitchesOnlyWhenTheFlagDiffers) {
    engine::Player player;
    engine::GameObject* go = engine::GameObject::Create("target");
    auto* probe = go->AddComponent<CountSwitches>();
    // Adding the component to an active object has already enabled it once, so the counts below
    // start from 1.
    ASSERT_EQ(probe->enables, 1);
    ActiveUtil::DoActive(go, true);
    EXPECT_EQ(probe->enables, 1);
    ActiveUtil::DoActive(go, false);
    ActiveUtil::DoActive(go, false);
    EXPECT_EQ(probe->disables, 1);
    EXPECT_FALSE(go->activeSelf());
    ActiveUtil::DoActive(go, true);
    EXPECT_EQ(probe->enables, 2);
}

TEST(ActiveUtilDoActive, AnAbsentObjectIsALoggedDeadReference) {
    engine::Player player;
    testsupport::LogCapture log;
    EXPECT_ANY_THROW(ActiveUtil::DoActive(nullptr, true));
    EXPECT_EQ(log.Errors(), 1);
}

} // namespace
} // namespace game
