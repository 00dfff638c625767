/*
 * Runs the mask in a small scene where a button fills the 200 by 400 canvas and a stretched mask
 * lies over it. Taps at the centre are counted through the button's click listener, which shows
 * whether the mask caught them. Frames are stepped by hand, so the tests can look at the state
 * between a change of the count and the check that acts on it.
 */
#include "game/shell/ui/UIMask.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestScene.h"
#include "game/framework/core/FrameHandler.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testsupport::Rt;

class UIMaskTest : public testsupport::UITestScene {
protected:
    UIMaskTest() : UITestScene({200, 400}) {}
    void SetUp() override {
        UITestScene::SetUp();
        player_->System<FrameHandlerLoop>();
        engine::GameObject* button = engine::UIObjects::Create("Button", canvas_->transform());
        Rt(button)->SetSizeDelta({200, 400});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks_; });
        engine::GameObject* maskGo = engine::UIObjects::Create("Mask", canvas_->transform());
        // Anchors from 0 to 1 with a zero size delta stretch the mask over its whole parent, so
        // the tap point at (100, 200) lies inside it.
        Rt(maskGo)->SetAnchorMin({0, 0});
        Rt(maskGo)->SetAnchorMax({1, 1});
        Rt(maskGo)->SetSizeDelta({0, 0});
        mask_ = maskGo->AddComponent<UIMask>();
        engine::GameObject* img = engine::UIObjects::Create("Img", maskGo->transform());
        Rt(img)->SetAnchorMin({0, 0});
        Rt(img)->SetAnchorMax({1, 1});
        Rt(img)->SetSizeDelta({0, 0});
        // Alpha 0 keeps the image invisible while it still gives the mask's raycaster a graphic to
        // hit.
        img->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
        Frame();
    }
    int clicks_ = 0;
    UIMask* mask_ = nullptr;
};

TEST_F(UIMaskTest, TapsAreCaughtWhileTheCountIsUpAndPassOnTheFrameAfterItDrops) {
    // The first tap shows that the button can be reached while the mask is idle; without it, an
    // unchanged click count later would prove nothing.
    Tap({100, 200});
    EXPECT_EQ(clicks_, 1);
    mask_->AddTouchMask();
    mask_->AddTouchMask();
    EXPECT_TRUE(mask_->IsShow());
    Tap({100, 200});
    EXPECT_EQ(clicks_, 1);
    mask_->RemoveTouchMask();
    mask_->RemoveTouchMask();
    // The raycaster stays until the next frame's check.
    EXPECT_FALSE(mask_->IsShow());
    EXPECT_TRUE(mask_->raycaster()->enabled());
    Frame();
    EXPECT_FALSE(mask_->raycaster()->enabled());
    Tap({100, 200});
    EXPECT_EQ(clicks_, 2);
}

TEST_F(UIMaskTest, ADropAndANewRequestInOneFrameKeepTheRaycasterOn) {
    mask_->AddTouchMask();
    mask_->RemoveTouchMask();
    // The count goes 1, 0, 1 before any frame runs, so the per-frame check never sees the zero.
    mask_->AddTouchMask();
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_TRUE(mask_->raycaster()->enabled());
    }
}

TEST_F(UIMaskTest, ARemovalWithoutARequestIsReportedAndTheCountStaysAtZero) {
    testsupport::LogCapture log;
    mask_->RemoveTouchMask();
    EXPECT_EQ(mask_->Count(), 0);
    EXPECT_EQ(log.CountContaining("[UIModule]: UIMask miss match."), 1);
    mask_->AddTouchMask();
    // Had the unmatched removal left the count at -1, this request would only bring it to 0.
    EXPECT_EQ(mask_->Count(), 1);
}

TEST_F(UIMaskTest, ATimedRequestEndsByItself) {
    mask_->AddTouchMaskByTime(0.5f);
    EXPECT_TRUE(mask_->IsShow());
    // Needs a frame step of roughly 0.0125 to 0.025 seconds: 20 frames must stay short of the 0.5
    // seconds and 40 must reach them.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(mask_->IsShow());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(mask_->IsShow());
}

} // namespace
} // namespace game
