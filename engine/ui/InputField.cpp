#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/shaping/CodePoints.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::u32string Decode(const std::string& s) {
    return CodePoints::FromUtf8(s);
}
std::string Encode(const std::u32string& s) {
    return CodePoints::ToUtf8(s);
}

} // namespace

void InputField::SetText(const std::string& t) {
    chars_ = Decode(t);
    if (limit_ > 0 && chars_.size() > static_cast<size_t>(limit_)) chars_.resize(static_cast<size_t>(limit_));
    caret_ = anchor_ = std::min(caret_, static_cast<int32_t>(chars_.size()));
    Changed(true);
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    chars_ = Decode(t);
    caret_ = anchor_ = std::min(caret_, static_cast<int32_t>(chars_.size()));
    Changed(false);
}

void InputField::SetCaretPosition(int32_t p) {
    caret_ = anchor_ = std::clamp(p, 0, static_cast<int32_t>(chars_.size()));
}

std::string InputField::selectedText() const {
    const auto lo = static_cast<size_t>(std::min(caret_, anchor_)),
               hi = static_cast<size_t>(std::max(caret_, anchor_));
    return Encode(chars_.substr(lo, hi - lo));
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    caret_ = anchor_ = static_cast<int32_t>(chars_.size());
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*e*/) {
    if (!focused_) ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

bool InputField::Accepts(char32_t c, size_t at) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType_) {
    case ContentType::IntegerNumber:
        return (c >= '0' && c <= '9') || (c == '-' && at == 0);
    case ContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && at == 0) ||
               (c == '.' && chars_.find(U'.') == std::u32string::npos);
    case ContentType::Alphanumeric:
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    }
    return true;
}

void InputField::DeleteSelection() {
    const auto lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
    chars_.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
    caret_ = anchor_ = lo;
}

void InputField::Insert(const std::u32string& typed) {
    for (char32_t c : typed) {
        if (caret_ != anchor_) DeleteSelection();
        if (limit_ > 0 && chars_.size() >= static_cast<size_t>(limit_)) break;
        if (!Accepts(c, static_cast<size_t>(caret_))) continue;
        chars_.insert(chars_.begin() + caret_, c);
        caret_ = anchor_ = caret_ + 1;
    }
}

void InputField::OnUpdateSelected() {
    if (!focused_ || readOnly_) return;
    const std::u32string before = chars_;
    const bool shift = Input::GetKey(KeyCode::LeftShift);
    const bool ctrl = Input::GetKey(KeyCode::LeftControl);
    auto move = [&](int32_t to) {
        caret_ = std::clamp(to, 0, static_cast<int32_t>(chars_.size()));
        if (!shift) anchor_ = caret_;
    };
    if (ctrl && Input::GetKeyDown(KeyCode::A)) {
        anchor_ = 0;
        caret_ = static_cast<int32_t>(chars_.size());
    } else {
        if (!Input::inputString().empty()) Insert(Decode(Input::inputString()));
        if (Input::GetKeyDown(KeyCode::Backspace)) {
            if (caret_ != anchor_) {
                DeleteSelection();
            } else if (caret_ > 0) {
                chars_.erase(static_cast<size_t>(caret_ - 1), 1);
                caret_ = anchor_ = caret_ - 1;
            }
        }
        if (Input::GetKeyDown(KeyCode::Delete)) {
            if (caret_ != anchor_) {
                DeleteSelection();
            } else if (caret_ < static_cast<int32_t>(chars_.size())) {
                chars_.erase(static_cast<size_t>(caret_), 1);
            }
        }
        if (Input::GetKeyDown(KeyCode::Left)) move(caret_ - 1);
        if (Input::GetKeyDown(KeyCode::Right)) move(caret_ + 1);
        if (Input::GetKeyDown(KeyCode::Home)) move(0);
        if (Input::GetKeyDown(KeyCode::End)) move(static_cast<int32_t>(chars_.size()));
    }
    if (chars_ != before) Changed(true);
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        if (EventSystem* es = EventSystem::current();
            es != nullptr && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

void InputField::Changed(bool notify) {
    text_ = Encode(chars_);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent_.Get()) {
        t->SetText(contentType_ == ContentType::Password ? std::string(chars_.size(), '*') : text_);
        t->SetSupportRichText(false);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(chars_.empty());
}

} // namespace engine
