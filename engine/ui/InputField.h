// Text fields: click to focus, then the keyboard types (the desktop keyboard stands for the
// phone's): characters at the caret, backspace and delete, left/right/home/end moving the caret
// (with shift extending the selection), select all, return ends the edit. A character limit and
// content types (integer, decimal, alphanumeric) filter what is typed; the shown text is the
// field's text component, the placeholder shows while it is empty. While focused, a blinking
// caret is drawn where the next character goes and the selection is shaded.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t) {
        textComponent_ = t;
        Show();
    }
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g) {
        placeholder_ = g;
        Show();
    }
    int32_t characterLimit() const { return limit_; }
    void SetCharacterLimit(int32_t n) { limit_ = n < 0 ? 0 : n; }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Positions count characters (code points).
    int32_t caretPosition() const { return caret_; }
    void SetCaretPosition(int32_t p);
    int32_t selectionAnchorPosition() const { return anchor_; }
    int32_t selectionFocusPosition() const { return caret_; }
    std::string selectedText() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected() override;
    void OnDeselect() override;
    void LateUpdate() override;

    // The caret and the shades of the selection, made under the text component on first focus.
    Image* caretImage() const { return caretImage_.Get(); }
    // The shades in use (one per line the selection covers); those beyond are hidden.
    std::vector<Image*> selectionImages() const;
    // Seconds of one blink: shown for the first half, hidden for the second.
    static constexpr double kBlinkPeriod = 1.0;
    const char* TypeName() const override { return "InputField"; }

private:
    void Insert(const std::u32string& typed);
    void DeleteSelection();
    void Changed(bool notify);
    void Show();
    bool Accepts(char32_t c, size_t at) const;
    void UpdateCaretAndSelection();
    Image* MakeMark(const char* name, const Color& color);

    std::string text_;
    std::u32string chars_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int32_t limit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    int32_t caret_ = 0;
    int32_t anchor_ = 0;
    Ref<Image> caretImage_;
    std::vector<Ref<Image>> selectionImages_;
    size_t selectionShown_ = 0;
    double blinkStart_ = 0.0;
};

} // namespace engine
