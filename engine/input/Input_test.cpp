/*
 * Drives Input through a Player: each test queues reports, steps the player one frame and then
 * reads the getters. The step is what makes reports visible, since BeginFrame runs from the hook
 * that InputSystem adds. The tests cover one-frame button edges, held keys, the multi-touch switch
 * and the life of a finger from begin to removal, for the mouse and the touch screen alike.
 */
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
        // The system's hook is what applies the reports; without it they would stay queued through
        // every step.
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
    // A step without reports ends the one-frame press but leaves the button held.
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
    // The key goes up and the button down in the same frame, so from here anyKey rests on the
    // button alone.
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
    // No step is needed: the second finger was recorded all along and the switch takes effect on
    // the next call.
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
    // The finger went from (0, 0) to (4, 3) within this frame, so the delta is the whole distance.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(4, 3));
    Input::ReportTouch(3, TouchPhase::Ended, {4, 3});
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended finger is listed for one frame, and the next BeginFrame removes it.
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(Input::touchCount(), 0);
}

// The held left button is one held finger, frame by frame.
TEST_F(InputTest, HeldLeftButtonIsOneFinger) {
    // The rows run in order on the same input state, so each one starts from what the rows before
    // it left. When touches is 0 the phase, position and delta are not checked.
    struct Frame {
        const char* what;
        void (*report)();
        int32_t touches;
        TouchPhase phase;
        glm::vec2 position;
        glm::vec2 delta;
    };
    const Frame frames[] = {
        {"hover", [] { Input::ReportMousePosition({10, 20}); }, 0, TouchPhase::Began, {}, {}},
        {"press", [] { Input::ReportMouseButton(0, true); }, 1, TouchPhase::Began, {10, 20}, {0, 0}},
        {"hold", [] {}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
        {"drag",
         [] {
             // Two moves in one frame add up: from (10, 20) they give (3, 4) and (3, 6), together
             // (6, 10).
             Input::ReportMousePosition({13, 24});
             Input::ReportMousePosition({16, 30});
         },
         1, TouchPhase::Moved, {16, 30}, {6, 10}},
        {"hold again", [] {}, 1, TouchPhase::Stationary, {16, 30}, {0, 0}},
        {"release",
         [] {
             // The move comes while the button is still held, so the finger travels (2, 0) first;
             // the release then turns its phase from Moved to Ended.
             Input::ReportMousePosition({18, 30});
             Input::ReportMouseButton(0, false);
         },
         1, TouchPhase::Ended, {18, 30}, {2, 0}},
        {"gone", [] { Input::ReportMousePosition({40, 40}); }, 0, TouchPhase::Began, {}, {}},
        {"other buttons are no finger", [] { Input::ReportMouseButton(1, true); }, 0, TouchPhase::Began, {}, {}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        f.report();
        player_.Step(1.0 / 60.0);
        // The count is asserted, not just expected, because the checks below read touch 0.
        ASSERT_EQ(Input::touchCount(), f.touches);
        if (f.touches == 0) continue;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, Input::kMouseFingerId);
        EXPECT_EQ(t.phase, f.phase);
        EXPECT_EQ(t.position, f.position);
        EXPECT_EQ(t.deltaPosition, f.delta);
    }
}

// A click or a tap between two frames is still a press in one frame and a release in the next.
TEST_F(InputTest, QuickClickAndTapBeginThenEndAFrameLater) {
    Input::ReportMousePosition({5, 5});
    Input::ReportMouseButton(0, true);
    Input::ReportMouseButton(0, false);
    Input::ReportTouch(7, TouchPhase::Began, {50, 50});
    // The lift carries a new position, which applies at once although the phase stays Began until
    // the next frame.
    Input::ReportTouch(7, TouchPhase::Ended, {52, 50});
    player_.Step(1.0 / 60.0);
    // Touches are listed in the order they began, so the mouse finger is index 0 and finger 7 is
    // index 1.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(52, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Buttons are not put off as touches are: press and release both show in this one frame.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    player_.Step(1.0 / 60.0);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(Input::touchCount(), 0);
}

// A touch screen's finger and the mouse are two fingers; with multi-touch off only the first counts.
TEST_F(InputTest, TouchScreenFingersStayTouchesBesideTheMouse) {
    Input::ReportTouch(2, TouchPhase::Began, {100, 100});
    player_.Step(1.0 / 60.0);
    Input::ReportMouseButton(0, true);
    player_.Step(1.0 / 60.0);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    // Finger 2 had no report in the second frame, so it fell back to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, Input::kMouseFingerId);
    // The finger that touched first stays visible, here finger 2; the mouse finger is only hidden.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

} // namespace
