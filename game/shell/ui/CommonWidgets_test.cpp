/*
 * Feeds simulated mouse input into a small UI scene, steps frames and checks what the button,
 * progress bar, tab slider and event system do with it. Tests that work on a widget build it from
 * bare objects under the scene's canvas, so sizes and positions can be worked out by hand. Time
 * passes only through the steps a test asks for, which is what makes click spacing exact. The
 * click sound player is shared by all buttons, so the fixture saves it at construction and puts it
 * back at the end.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UITestScene.h"
#include "engine/tween/TweenSystem.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/CustomEventSystem.h"
#include "game/shell/ui/CustomProgress.h"
#include "game/shell/ui/TabSlider.h"

namespace game {
namespace {

using testsupport::Rt;

class CommonWidgetsTest : public testsupport::UITestScene {
protected:
    // The button below has this same size, so a click at (100, 200) lands on its centre.
    CommonWidgetsTest() : UITestScene({200, 400}) {}
    void TearDown() override {
        // A test may leave a lambda here that refers to its own locals. Those are gone once the
        // test body ends, so a later click through it would touch dead memory.
        ButtonCustomized::ClickSoundPlayer() = soundManager_;
        UITestScene::TearDown();
    }
    // Initialised with the fixture, before a test body can replace the player.
    const engine::Action<int32_t> soundManager_ = ButtonCustomized::ClickSoundPlayer();
    ButtonCustomized* MakeButton() {
        engine::GameObject* go = engine::UIObjects::Create("Button", canvas_->transform());
        Rt(go)->SetSizeDelta({200, 400});
        go->AddComponent<engine::Image>();
        return go->AddComponent<ButtonCustomized>();
    }
    // Press and release at the centre, `dt` apart.
    void Click(double dt) {
        // Press and release get a step of their own so that both are seen as separate events. Two
        // calls in a row put the releases dt apart: with 0.05, half a step ends the first click,
        // and 0.025 + 0.025 later comes the second release.
        engine::Input::ReportMousePosition({100, 200});
        engine::Input::ReportMouseButton(0, true);
        player_->Step(dt / 2);
        engine::Input::ReportMouseButton(0, false);
        player_->Step(dt / 2);
    }
};

TEST_F(CommonWidgetsTest, ClicksCloserThanTheIntervalAreIgnoredAndEachAcceptedOnePlaysItsSound) {
    struct Case {
        double apart;
        int expectedClicks;
    };
    // The button keeps its default interval of 0.1. A second click 0.05 after the first is
    // dropped, while one at exactly 0.1 is accepted, so the limit itself counts as long enough.
    for (const Case c : {Case{0.05, 1}, Case{0.1, 2}}) {
        SCOPED_TRACE(c.apart);
        ButtonCustomized* button = MakeButton();
        button->onClickSound = 4;
        int clicks = 0;
        std::vector<int32_t> sounds;
        // Set again for each case, because the lambda refers to that case's own list.
        ButtonCustomized::ClickSoundPlayer() = engine::Action<int32_t>([&](int32_t id) { sounds.push_back(id); });
        button->SetClickEvent(engine::Action<>([&] { ++clicks; }));
        // Past the guard after the button appeared.
        for (int i = 0; i < 10; ++i) Frame();
        Click(c.apart);
        Click(c.apart);
        EXPECT_EQ(clicks, c.expectedClicks);
        // Builds as many fours as there are accepted clicks: {4} for the first case, {4, 4} for
        // the second. A dropped click must therefore be silent too.
        EXPECT_EQ(sounds, std::vector<int32_t>(static_cast<size_t>(c.expectedClicks), 4));
        // The next case puts its button in the same place, so this one has to go first.
        engine::DestroyImmediate(button->gameObject());
    }
}

TEST_F(CommonWidgetsTest, ANonInteractableButtonOnlyRaisesItsUpEvent) {
    ButtonCustomized* button = MakeButton();
    int downs = 0, ups = 0, clicks = 0;
    button->OnDown() += engine::Action<>([&] { ++downs; });
    button->OnUp() += engine::Action<>([&] { ++ups; });
    button->SetClickEvent(engine::Action<>([&] { ++clicks; }));
    button->SetInteractable(false);
    for (int i = 0; i < 10; ++i) Frame();
    // 0.2 is longer than the click interval, so only the interactable flag can be what stops the
    // click.
    Click(0.2);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1);
}

TEST_F(CommonWidgetsTest, TheProgressBarWidthIsClampedAndAnInvertedClampTakesTheMinimum) {
    engine::GameObject* go = engine::UIObjects::Create("Progress", canvas_->transform());
    engine::GameObject* barGo = engine::UIObjects::Create("Bar", go->transform());
    auto* progress = go->AddComponent<CustomProgress>();
    progress->progressBar = barGo->AddComponent<engine::Image>();
    progress->progressType = ProgressType::RectSize;
    progress->minWidth = 20;
    progress->maxWidth = 200;
    // 200 x 0.05 is 10, which the minimum raises to 20.
    progress->UpdateProgress(0.05f);
    EXPECT_TRUE(barGo->activeSelf());
    EXPECT_FLOAT_EQ(Rt(barGo)->rect().width, 20.0f);
    progress->UpdateProgress(0.5f);
    EXPECT_FLOAT_EQ(Rt(barGo)->rect().width, 100.0f);
    // Zero is not above MIN_THRESHOLD, so the bar is hidden instead of being drawn at its minimum
    // width.
    progress->UpdateProgress(0.0f);
    EXPECT_FALSE(barGo->activeSelf());
    // The minimum of 300 now exceeds the maximum of 200, and the minimum wins whatever the value.
    progress->minWidth = 300;
    EXPECT_FLOAT_EQ(progress->ClampedWidth(0.5f), 300.0f);
    // Tweened, the callback comes when the bar arrives.
    progress->minWidth = 20;
    bool done = false;
    // The bar is still hidden from the zero above, so this call also has to show it again. The
    // target is 200 x 1.0.
    progress->UpdateProgressWithAnim(1.0f, 0.2f, [&] { done = true; });
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Rt(barGo)->rect().width, 200.0f);
}

TEST_F(CommonWidgetsTest, TheTabSnapsToWholeValuesAndAnEmptyRangePutsTheTabAtTheStart) {
    engine::GameObject* go = engine::UIObjects::Create("Tabs", canvas_->transform());
    engine::GameObject* area = engine::UIObjects::Create("Area", go->transform());
    engine::GameObject* tab = engine::UIObjects::Create("Tab", area->transform());
    Rt(area)->SetSizeDelta({300, 40});
    auto* slider = go->AddComponent<TabSlider>();
    slider->m_TabArea = Rt(area);
    slider->m_TabHandler = Rt(tab);
    slider->SetMinValue(0);
    slider->SetMaxValue(4);
    std::vector<int32_t> reported;
    slider->OnValueRealChanged = [&](int32_t n) { reported.push_back(n); };
    // Halfway along 0 to 4 is 0.5, and over an area 300 wide the tab is expected at -150.
    slider->SetValue(2);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(Rt(tab)->anchoredPosition().x, -150.0f);
    // The position is a fraction of the range and is not rounded: 2.9 / 4 = 0.725.
    EXPECT_FLOAT_EQ(slider->TabPosition(2.9f), 0.725f);
    // Minimum and maximum are now equal. Dividing by that range would give NaN for 0 / 0, so the
    // fraction has to be settled without it.
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->TabPosition(0.0f), 0.0f);
    EXPECT_FALSE(std::isnan(slider->TabPosition(3.0f)));
    // Values set from code are not reported; the listener hears of drags.
    EXPECT_TRUE(reported.empty());
}

TEST_F(CommonWidgetsTest, ADraggedTabKeepsItsWholeValueWithinOneAndSnapsOnRelease) {
    // The slider spans the whole width for 0 to 4, so x = 50 per unit; every drag starts at 2.
    struct Case {
        float dragTo;
        int32_t whileDragging;
        int32_t afterRelease;
        std::vector<int32_t> reported;
    };
    // Starting from 2, a drag to 2.9 is less than one away, so the whole value waits for the
    // release and then becomes 3.
    const Case cases[] = {
        {2.9f, 2, 3, {3}},
        {2.5f, 2, 2, {}}, // a half goes to the even neighbour
        {3.5f, 4, 4, {4}}, // more than one away: the whole value follows during the drag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragTo);
        engine::GameObject* go = engine::UIObjects::Create("Tabs", canvas_->transform());
        Rt(go)->SetSizeDelta({200, 40});
        go->AddComponent<engine::Image>();
        engine::GameObject* area = engine::UIObjects::Create("Area", go->transform());
        engine::GameObject* tab = engine::UIObjects::Create("Tab", area->transform());
        Rt(area)->SetSizeDelta({200, 40});
        auto* slider = go->AddComponent<TabSlider>();
        slider->m_TabArea = Rt(area);
        slider->m_TabHandler = Rt(tab);
        slider->SetMinValue(0);
        slider->SetMaxValue(4);
        slider->SetValue(2);
        std::vector<int32_t> reported;
        slider->OnValueRealChanged = [&](int32_t n) { reported.push_back(n); };
        // The tab's own move ends before the finger comes.
        for (int i = 0; i < 20; ++i) Frame();
        // x = 100 is value 2 at 50 per unit, so the press itself does not change the value.
        engine::Input::ReportMousePosition({100, 200});
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMousePosition({50.0f * c.dragTo, 200});
        Frame();
        Frame();
        EXPECT_FLOAT_EQ(slider->value(), c.dragTo);
        EXPECT_EQ(slider->RealValue(), c.whileDragging);
        engine::Input::ReportMouseButton(0, false);
        Frame();
        EXPECT_EQ(slider->RealValue(), c.afterRelease);
        // One report per change: the drag to 3.5 reports 4 while moving and does not repeat it on
        // release.
        EXPECT_EQ(reported, c.reported);
        EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(c.afterRelease));
        for (int i = 0; i < 20; ++i) Frame();
        // After the snap the tab travels to the whole value: for 3 that is -200 + 150 = -50.
        EXPECT_FLOAT_EQ(Rt(tab)->anchoredPosition().x, -200.0f + 50.0f * static_cast<float>(c.afterRelease));
        engine::DestroyImmediate(go);
    }
}

TEST_F(CommonWidgetsTest, TheEventSystemServesHeldButtonsAndTheWheelAndOneFrameAfterInputStops) {
    using engine::Input;
    EXPECT_FALSE(CustomEventSystem::HasInput());
    Input::ReportMouseButton(0, true);
    // The second frame takes the test past the one in which the press is new, leaving only the
    // held button to count as input.
    Frame();
    Frame();
    // Held still: no press this frame, yet a drag goes on.
    EXPECT_TRUE(CustomEventSystem::HasInput());
    Input::ReportMouseButton(0, false);
    // Likewise the release counts as input in its own frame, so the quiet state shows one frame
    // later.
    Frame();
    Frame();
    EXPECT_FALSE(CustomEventSystem::HasInput());
    Input::ReportScroll({0, 1});
    Frame();
    EXPECT_TRUE(CustomEventSystem::HasInput());
}

} // namespace
} // namespace game
