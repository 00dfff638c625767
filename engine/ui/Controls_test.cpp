/*
 * Drives a toggle group, a slider and an input field with simulated pointer, key and text input on
 * a 200 by 200 screen, then checks their state and callbacks. Each test builds its elements under
 * the fixture's canvas and steps one frame before using them; reported input takes effect in the
 * step that follows it. An element at offset x from the canvas centre sits at screen x 100 + x.
 */
#include <gtest/gtest.h>

#include "engine/ui/testing/UITestScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObjects.h"

namespace {

using namespace engine;

using testsupport::Rt;

class ControlsTest : public testsupport::UITestScene {
protected:
    ControlsTest() : UITestScene({200, 200}) {}
    GameObject* Element(const std::string& name, const glm::vec2& size) {
        GameObject* go = UIObjects::Create(name, canvas_->transform());
        Rt(go)->SetSizeDelta(size);
        // The Image is the graphic that raycasts hit, so a control added to the element can
        // receive the pointer.
        go->AddComponent<Image>();
        return go;
    }
};

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = canvas_->gameObject()->AddComponent<ToggleGroup>();
    GameObject* a = Element("A", {80, 80});
    Rt(a)->SetAnchoredPosition({-50, 0});
    GameObject* b = Element("B", {80, 80});
    Rt(b)->SetAnchoredPosition({50, 0});
    auto* ta = a->AddComponent<Toggle>();
    auto* tb = b->AddComponent<Toggle>();
    ta->SetGroup(group);
    // B goes off before it joins, and the listener is added later still, so changes counts just
    // what the tap causes.
    tb->SetIsOnWithoutNotify(false);
    tb->SetGroup(group);
    int changes = 0;
    tb->onValueChanged.AddListener([&changes](bool) { ++changes; });
    player_->Step(1.0 / 60.0);
    Tap({150, 100});
    EXPECT_TRUE(tb->isOn());
    EXPECT_FALSE(ta->isOn());
    EXPECT_EQ(changes, 1);
    // Tapping the one that is on leaves it on.
    Tap({150, 100});
    EXPECT_TRUE(tb->isOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerInWholeNumbers) {
    GameObject* go = Element("Slider", {200, 20});
    auto* s = go->AddComponent<Slider>();
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    float last = -1;
    s->onValueChanged.AddListener([&last](float v) { last = v; });
    player_->Step(1.0 / 60.0);
    Input::ReportMousePosition({150, 100});
    Input::ReportMouseButton(0, true);
    player_->Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(s->value(), 8.0f); // 0.75 of 10, rounded
    // 20 / 200 is 0.1 of the range, so the value falls to 1. The button is still down, which makes
    // this a drag.
    Input::ReportMousePosition({20, 100});
    player_->Step(1.0 / 60.0);
    Input::ReportMouseButton(0, false);
    player_->Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(ControlsTest, InputFieldTypesEditsAndEnds) {
    GameObject* go = Element("Field", {180, 40});
    GameObject* label = UIObjects::Create("Text", go->transform());
    auto* text = label->AddComponent<Text>();
    // With raycasts off, the label leaves the tap to the field's own image.
    text->SetRaycastTarget(false);
    auto* field = go->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetCharacterLimit(8);
    std::string ended;
    field->onEndEdit.AddListener([&ended](const std::string& t) { ended = t; });
    player_->Step(1.0 / 60.0);
    Tap({100, 100});
    ASSERT_TRUE(field->isFocused());
    Input::ReportText("héllo wörld");
    player_->Step(1.0 / 60.0);
    // The limit of 8 counts characters, not bytes: the kept text has 8 characters but takes 10
    // bytes in UTF-8.
    EXPECT_EQ(field->text(), "héllo wö");
    Input::ReportKey(KeyCode::Backspace, true);
    player_->Step(1.0 / 60.0);
    Input::ReportKey(KeyCode::Backspace, false);
    Input::ReportKey(KeyCode::Home, true);
    player_->Step(1.0 / 60.0);
    Input::ReportKey(KeyCode::Home, false);
    // Backspace left 7 characters, so this one, typed at the start after Home, just fits the
    // limit.
    Input::ReportText(">");
    player_->Step(1.0 / 60.0);
    EXPECT_EQ(field->text(), ">héllo w");
    EXPECT_EQ(text->text(), ">héllo w");
    Input::ReportKey(KeyCode::Return, true);
    player_->Step(1.0 / 60.0);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, ">héllo w");
}

} // namespace
