/*
 * Runs the component on real game objects inside a Player, against a ScreenAdapter built from
 * fixed screen metrics. The tests read the result back from the camera straight after
 * AddComponent, which shows that Awake has run by then.
 */
#include "game/framework/ui/UICameraAdapt.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {
namespace {

class UICameraAdaptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be in place before a component is added, because Awake reads the size from this
        // adapter.
        engine::Seam<ScreenAdapter::State>::Get().adapter = std::make_unique<ScreenAdapter>(
            ScreenAdapter::ScreenMetrics{1080, 2400, 420, {0, 0, 1080, 2400}});
    }
    void TearDown() override { engine::Seam<ScreenAdapter::State>::Reset(); }
    engine::Player player;
};

TEST_F(UICameraAdaptTest, MakesItsCameraOrthographicWithTheAdaptedSize) {
    engine::GameObject* go = engine::GameObject::Create("UICamera");
    // The camera goes on first, since Awake looks it up only once.
    auto* camera = go->AddComponent<engine::Camera>();
    auto* adapt = go->AddComponent<UICameraAdapt>();
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 12.0f);
    adapt->SetCameraSize(5.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    adapt->ResetCameraSize();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 12.0f);
}

TEST_F(UICameraAdaptTest, WithoutACameraLogsAndChangesNothing) {
    testsupport::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("NoCamera");
    auto* adapt = go->AddComponent<UICameraAdapt>();
    EXPECT_TRUE(log.Contains("[UtilModule]: Error in UICameraAdapt Awake"));
    EXPECT_FALSE(adapt->cam);
    // The handle stayed empty after the logged error, so using it throws.
    EXPECT_ANY_THROW(adapt->SetCameraSize(3.0f));
}

} // namespace
} // namespace game
