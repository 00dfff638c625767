// The text field's caret and selection: drawn only while the field has focus, the caret where the
// next character goes (moving with the typing and the arrows, blinking), the selection shaded over
// the selected characters, line by line, and in a right-to-left line too.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UITestScene.h"

namespace engine {
namespace {

using testsupport::Rt;

// Drives a real field through simulated input. The field is 500 by 200 in the middle of a 600 by
// 400 scene, so a tap at 300, 200 lands on it, and its 480 wide label is narrow enough at font
// size 36 for a long sentence to wrap.
class InputFieldCaretTest : public testsupport::UITestScene {
protected:
    InputFieldCaretTest() : UITestScene({600, 400}) {}
    void SetUp() override {
        UITestScene::SetUp();
        GameObject* go = UIObjects::Create("Field", canvas_->transform());
        Rt(go)->SetSizeDelta({500, 200});
        go->AddComponent<Image>();
        GameObject* label = UIObjects::Create("Text", go->transform());
        Rt(label)->SetSizeDelta({480, 180});
        text_ = label->AddComponent<Text>();
        text_->SetFontSize(36);
        // Keeps the label out of hit testing, so the tap meets the field's own image.
        text_->SetRaycastTarget(false);
        text_->SetAlignment(TextAnchor::UpperLeft);
        field_ = go->AddComponent<InputField>();
        field_->SetTextComponent(text_);
        Frame();
    }
    // Runs one frame with the key down and one after its release, so two calls with the same key
    // count as two separate presses. Shift goes down before the key and comes up after it, so the
    // field sees both together.
    void Key(KeyCode key, bool shift = false) {
        if (shift) Input::ReportKey(KeyCode::LeftShift, true);
        Input::ReportKey(key, true);
        Frame();
        Input::ReportKey(key, false);
        if (shift) Input::ReportKey(KeyCode::LeftShift, false);
        Frame();
    }
    void Type(const std::string& s) {
        Input::ReportText(s);
        Frame();
        Frame();
    }
    // Reads the caret image without a null check, so call it only once the field has had focus;
    // CaretShown may be called before that.
    float CaretX() const { return Rt(field_->caretImage()->gameObject())->anchoredPosition().x; }
    bool CaretShown() const {
        return field_->caretImage() != nullptr && field_->caretImage()->gameObject()->activeSelf();
    }

    Text* text_ = nullptr;
    InputField* field_ = nullptr;
};

TEST_F(InputFieldCaretTest, TheCaretFollowsTheTypingAndTheArrowsAndBlinksOnlyWhileFocused) {
    EXPECT_FALSE(CaretShown());
    Tap({300, 200});
    ASSERT_TRUE(field_->isFocused());
    Frame();
    ASSERT_TRUE(CaretShown());
    const float empty = CaretX();
    Type("abc");
    ASSERT_TRUE(CaretShown());
    const float afterThree = CaretX();
    EXPECT_GT(afterThree, empty + 20);
    // The caret goes from position 3 to 2, so it must lie strictly between the two places measured
    // so far.
    Key(KeyCode::Left);
    EXPECT_LT(CaretX(), afterThree);
    EXPECT_GT(CaretX(), empty);
    Key(KeyCode::Home);
    EXPECT_NEAR(CaretX(), empty, 2.0f);
    // Half a period later the caret is off, a period later on again.
    for (int i = 0; i < 33; ++i) Frame();
    // The counts fit frames of 1/60 s: 33 of them pass the switch at 0.5 s with a little margin,
    // and 30 more pass the one at 1.0 s.
    EXPECT_FALSE(CaretShown());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(CaretShown());
    Key(KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_FALSE(CaretShown());
}

TEST_F(InputFieldCaretTest, TheSelectionIsShadedOverItsCharactersAndTheCaretHides) {
    Tap({300, 200});
    Type("hello world");
    // Typing left the caret at 11. Two steps with shift take it to 9 while the anchor stays at 11,
    // which selects "ld".
    Key(KeyCode::Left, true);
    Key(KeyCode::Left, true);
    ASSERT_EQ(field_->selectedText(), "ld");
    std::vector<Image*> shades = field_->selectionImages();
    ASSERT_EQ(shades.size(), 1u);
    EXPECT_FALSE(CaretShown());
    // Copied by value, because the same shade may be resized once the selection changes.
    const glm::vec2 twoSize = Rt(shades[0]->gameObject())->sizeDelta();
    const glm::vec2 twoAt = Rt(shades[0]->gameObject())->anchoredPosition();
    EXPECT_GT(twoSize.x, 10);
    EXPECT_GT(twoSize.y, 20);
    // Selecting all widens the shade to the left end.
    Input::ReportKey(KeyCode::LeftControl, true);
    Key(KeyCode::A);
    Input::ReportKey(KeyCode::LeftControl, false);
    Frame();
    shades = field_->selectionImages();
    ASSERT_EQ(shades.size(), 1u);
    EXPECT_GT(Rt(shades[0]->gameObject())->sizeDelta().x, twoSize.x * 3);
    EXPECT_LT(Rt(shades[0]->gameObject())->anchoredPosition().x, twoAt.x);
    // Typing replaces the selection: no shade is left.
    Type("x");
    EXPECT_EQ(field_->text(), "x");
    EXPECT_TRUE(field_->selectionImages().empty());
}

TEST_F(InputFieldCaretTest, ASelectionOverTwoLinesHasOneShadePerLine) {
    Tap({300, 200});
    Type("one two three four five six seven eight nine");
    // Makes sure the text really wrapped; with a single line the count below would prove little.
    ASSERT_GE(text_->lastImage().lineCount, 2);
    Input::ReportKey(KeyCode::LeftControl, true);
    Key(KeyCode::A);
    Input::ReportKey(KeyCode::LeftControl, false);
    Frame();
    EXPECT_EQ(static_cast<int32_t>(field_->selectionImages().size()), text_->lastImage().lineCount);
}

TEST_F(InputFieldCaretTest, InARightToLeftLineTheCaretMovesLeftAsTheTextGrows) {
    text_->SetLanguage("ar");
    // The right end of the line stays put, so added letters can only push its left end, where the
    // caret stands, further left.
    text_->SetAlignment(TextAnchor::UpperRight);
    Tap({300, 200});
    Type("سلام");
    ASSERT_TRUE(CaretShown());
    const float four = CaretX();
    Type("عليكم");
    EXPECT_LT(CaretX(), four);
}

} // namespace
} // namespace engine
