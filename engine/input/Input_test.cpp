#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/input/InputSystem.h"

namespace {

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::ResetForTests();
        player_.System<InputSystem>();
    }
    void TearDown() override { Input::ResetForTests(); }
    Player player_;
};

TEST_F(InputTest, ButtonDownAndUpLastOneFrame) {
    Input::ReportMousePosition({10, 20});
    Input::ReportMouseButton(0, true);
    player_.Step(1.0 / 60.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 20, 0));
    player_.Step(1.0 / 60.0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::ReportMouseButton(0, false);
    player_.Step(1.0 / 60.0);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AnyKeyIsHeldWhileAKeyOrAButtonIsDown) {
    EXPECT_FALSE(Input::anyKey());
    Input::ReportKey(KeyCode::C, true);
    player_.Step(1.0 / 60.0);
    EXPECT_TRUE(Input::anyKey());
    Input::ReportKey(KeyCode::C, false);
    Input::ReportMouseButton(1, true);
    player_.Step(1.0 / 60.0);
    EXPECT_TRUE(Input::anyKey());
    Input::ReportMouseButton(1, false);
    player_.Step(1.0 / 60.0);
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, SecondTouchIsIgnoredWithMultiTouchOff) {
    Input::SetMultiTouchEnabled(false);
    Input::ReportTouch(0, TouchPhase::Began, {5, 5});
    Input::ReportTouch(1, TouchPhase::Began, {50, 50});
    player_.Step(1.0 / 60.0);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::SetMultiTouchEnabled(true);
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, TouchMovesThenEndsAndLeaves) {
    Input::ReportTouch(3, TouchPhase::Began, {0, 0});
    player_.Step(1.0 / 60.0);
    Input::ReportTouch(3, TouchPhase::Moved, {4, 3});
    player_.Step(1.0 / 60.0);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(4, 3));
    Input::ReportTouch(3, TouchPhase::Ended, {4, 3});
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
