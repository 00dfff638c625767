/*
 * Checks which object the event system picks for a tap, a drag or a resting mouse, across overlay
 * canvases, camera canvases and 3D colliders. The screen is 200 by 400, so an element at offset
 * (x, y) from the canvas centre sits at (100 + x, 200 + y). Each test builds its scene and runs a
 * frame before any tap, since graphics must have been drawn to be hit. Where two buttons overlap,
 * each has its own counter, so a tap that reaches the wrong one shows up.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/UITestScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIObjects.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

using testsupport::Rt;

// Has no pointer-down handler, so it becomes the press target through ProcessPress's search for a
// click handler.
struct ClickCounter : Behaviour, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public testsupport::UITestScene {
protected:
    EventSystemTest() : UITestScene({200, 400}) {}

    // Covers 80 by 40 around pos. The listener keeps the raw clicks pointer, so the counter has to
    // outlive any tap on the button.
    Button* MakeButton(Transform* parent, const glm::vec2& pos, int* clicks) {
        GameObject* go = UIObjects::Create("Button", parent);
        Rt(go)->SetSizeDelta({80, 40});
        Rt(go)->SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, TapClicksAButtonOnceAndMissesOutside) {
    int clicks = 0;
    MakeButton(canvas_->transform(), {0, 0}, &clicks);
    player_->Step(1.0 / 60.0);
    // The button spans x 60 to 140 and y 180 to 220, which the later tap at (10, 10) misses.
    Tap({100, 200});
    EXPECT_EQ(clicks, 1);
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonBehindABlockingCanvasGroupGetsNoTap) {
    struct Case {
        bool blocks;
        int expectedClicks;
    };
    // Same layout, one setting apart: the panel covers the button, so the tap gets through just
    // when the panel's group does not block.
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.blocks);
        int clicks = 0;
        GameObject* holder = UIObjects::Create("Holder", canvas_->transform());
        MakeButton(holder->transform(), {0, 0}, &clicks);
        // A full-screen panel drawn after (above) the button.
        GameObject* panel = UIObjects::Create("Panel", holder->transform());
        Rt(panel)->SetSizeDelta({200, 400});
        panel->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
        panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.blocks);
        player_->Step(1.0 / 60.0);
        Tap({100, 200});
        EXPECT_EQ(clicks, c.expectedClicks);
        // Takes away this pass's button and panel, which would otherwise share the spot with the
        // next pass's and keep a pointer to a counter that has gone out of scope.
        DestroyImmediate(holder);
    }
}

TEST_F(EventSystemTest, NonInteractableGroupStopsTheClickButNotTheHit) {
    int clicks = 0;
    Button* b = MakeButton(canvas_->transform(), {0, 0}, &clicks);
    // The click is lost through the button's state: the group disables it, though its image stays
    // under the tap.
    b->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    player_->Step(1.0 / 60.0);
    Tap({100, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, TapOnA3DColliderReachesIt) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    GameObject* cube = GameObject::Create("Cube");
    // The cube stays at the origin, ten units from the camera, so the ray through the screen
    // centre meets it and the one near the corner at (5, 5) passes by.
    cube->AddComponent<BoxCollider>();
    auto* counter = cube->AddComponent<ClickCounter>();
    player_->Step(1.0 / 60.0);
    Tap({100, 200});
    EXPECT_EQ(counter->clicks, 1);
    Tap({5, 5});
    EXPECT_EQ(counter->clicks, 1);
    // An overlay button above the cube takes the tap instead.
    int clicks = 0;
    // RaycastAll puts overlay hits before collider hits, however near the cube is.
    MakeButton(canvas_->transform(), {0, 0}, &clicks);
    player_->Step(1.0 / 60.0);
    Tap({100, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->clicks, 1);
}

// A box that counts the rays tested against it.
class CountingBox : public BoxCollider {
public:
    mutable int tests = 0;
    std::optional<float> Intersect(const Ray& ray) const override {
        ++tests;
        return BoxCollider::Intersect(ray);
    }
};

TEST_F(EventSystemTest, ARestingMouseCastsNoRaysAndAMovedOrPressedOneDoes) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    GameObject* cube = GameObject::Create("Cube");
    auto* box = cube->AddComponent<CountingBox>();
    auto* counter = cube->AddComponent<ClickCounter>();
    Input::ReportMousePosition({100, 200});
    player_->Step(1.0 / 60.0);
    const int afterFirst = box->tests;
    // The first frame must cast, or the equality after ten idle frames would prove nothing.
    EXPECT_GE(afterFirst, 1);
    for (int i = 0; i < 10; ++i)
        player_->Step(1.0 / 60.0);
    EXPECT_EQ(box->tests, afterFirst);
    // One pixel is enough to make Update resolve again.
    Input::ReportMousePosition({101, 200});
    player_->Step(1.0 / 60.0);
    EXPECT_GT(box->tests, afterFirst);
    Tap({101, 200});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(EventSystemTest, OnACameraCanvasTheTopMostGraphicTakesTheTapWhereverItsCentreIs) {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // Hits now pass through the sort in RaycastAll instead of the overlay list, and the
    // later-drawn button has to stay in front there too.
    canvas_->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas_->SetWorldCamera(cam);
    // A screen-wide backdrop button first, then a smaller button above it, away from the middle.
    int behind = 0;
    int above = 0;
    Button* back = MakeButton(canvas_->transform(), {0, 0}, &behind);
    Rt(back->gameObject())->SetSizeDelta({200, 400});
    // Centred at (100, 320) and spanning y 300 to 340, over the backdrop. The second tap, at (100,
    // 200), meets just the backdrop.
    MakeButton(canvas_->transform(), {0, 120}, &above);
    player_->Step(1.0 / 60.0);
    Tap({100, 320});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(behind, 0);
    Tap({100, 200});
    EXPECT_EQ(behind, 1);
}

TEST_F(EventSystemTest, WithMultiTouchOffASecondFingerIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    int left = 0, right = 0;
    MakeButton(canvas_->transform(), {-50, 0}, &left);
    MakeButton(canvas_->transform(), {50, 150}, &right);
    player_->Step(1.0 / 60.0);
    // Finger 0 rests on empty space; finger 1 taps the right button.
    Input::ReportTouch(0, TouchPhase::Began, {100, 20});
    player_->Step(1.0 / 60.0);
    // This is the centre of the right button, so a zero count means the finger was ignored, not
    // that it missed.
    Input::ReportTouch(1, TouchPhase::Began, {150, 350});
    player_->Step(1.0 / 60.0);
    Input::ReportTouch(1, TouchPhase::Ended, {150, 350});
    player_->Step(1.0 / 60.0);
    Input::ReportTouch(0, TouchPhase::Ended, {100, 20});
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(right, 0);
    // One finger taps as usual.
    Input::ReportTouch(2, TouchPhase::Began, {50, 200});
    player_->Step(1.0 / 60.0);
    Input::ReportTouch(2, TouchPhase::Ended, {50, 200});
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(left, 1);
}

TEST_F(EventSystemTest, DragPastTheThresholdIsNoClick) {
    int clicks = 0;
    MakeButton(canvas_->transform(), {0, 0}, &clicks);
    struct Dragger : Behaviour, IDragHandler, IBeginDragHandler {
        int drags = 0;
        void OnBeginDrag(PointerEventData&) override {}
        void OnDrag(PointerEventData&) override { ++drags; }
    };
    // The canvas is the button's parent, so the press goes to the button and the drag to the
    // canvas. As these differ, ProcessDrag makes the button let go when the drag begins.
    auto* dragger = canvas_->gameObject()->AddComponent<Dragger>();
    player_->Step(1.0 / 60.0);
    Input::ReportMousePosition({100, 200});
    Input::ReportMouseButton(0, true);
    player_->Step(1.0 / 60.0);
    // 30 pixels is past the default threshold of 10, so this frame begins the drag and sends
    // OnDrag too.
    Input::ReportMousePosition({100, 230});
    player_->Step(1.0 / 60.0);
    Input::ReportMouseButton(0, false);
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(dragger->drags, 1);
}

} // namespace

namespace {

// A nested canvas with a raycaster governs its graphics: off, they take no tap and the tap falls
// through to what lies under; a root canvas without one takes taps as before.
TEST_F(EventSystemTest, ACanvasRaycasterGatesTheTapsOfItsGraphics) {
    int below = 0;
    int above = 0;
    MakeButton(canvas_->transform(), {0, 0}, &below);
    GameObject* screen = UIObjects::Create("Screen", canvas_->transform());
    // Anchors at the corners with no extra size stretch the nested canvas over its parent, so both
    // buttons share the centre (100, 200).
    Rt(screen)->SetAnchorMin({0, 0});
    Rt(screen)->SetAnchorMax({1, 1});
    Rt(screen)->SetSizeDelta({0, 0});
    screen->AddComponent<Canvas>();
    auto* raycaster = screen->AddComponent<GraphicRaycaster>();
    MakeButton(screen->transform(), {0, 0}, &above);
    Frame();
    Tap({100, 200});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    raycaster->SetEnabled(false);
    Tap({100, 200});
    EXPECT_EQ(above, 1);
    // The same tap now reaches the lower button, while the upper one keeps its earlier count.
    EXPECT_EQ(below, 1);
    // Back on, the screen takes taps again.
    raycaster->SetEnabled(true);
    Tap({100, 200});
    EXPECT_EQ(above, 2);
}

TEST_F(EventSystemTest, OnACameraCanvasTheButtonOverAPanelTakesTheTapWhereverItSits) {
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    canvas_->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas_->SetWorldCamera(cam);
    // A panel over the whole canvas, and a button on it well away from the screen's centre, so
    // the panel's middle is nearer the camera than the button is.
    GameObject* panel = UIObjects::Create("Panel", canvas_->transform());
    Rt(panel)->SetSizeDelta({200, 400});
    panel->AddComponent<Image>();
    int clicks = 0;
    // Centred at (100, 350), inside the panel's area, so ordering by distance to each graphic's
    // centre would pick the panel.
    MakeButton(panel->transform(), {0, 150}, &clicks);
    Frame();
    Tap({100, 350});
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

using namespace engine;

// The graphics hit are those the last frame drew; one destroyed since is passed over, not read.
TEST_F(EventSystemTest, AGraphicDestroyedAfterTheFrameThatDrewItTakesNoTap) {
    int under = 0, over = 0;
    MakeButton(canvas_->transform(), {0, 0}, &under);
    // Made second at the same spot, so it lies above the first and would take the tap if it still
    // counted.
    Button* top = MakeButton(canvas_->transform(), {0, 0}, &over);
    player_->Step(1.0 / 60.0);
    // Removed at the end of the next frame, after that frame has drawn it.
    Destroy(top->gameObject());
    player_->Step(1.0 / 60.0);
    Tap({100, 200});
    EXPECT_EQ(over, 0);
    EXPECT_EQ(under, 1);
}

} // namespace
