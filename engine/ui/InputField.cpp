/*
 * Edits text from the keyboard and draws its caret and selection. Edits work on chars_, one
 * element per code point, with caret_ and anchor_ as the two ends of the selection; Changed then
 * re-encodes it into text_, refreshes the label and may notify. OnUpdateSelected reads the keys
 * while the field is focused, and LateUpdate lays the marks over the image the text component last
 * produced. Focus begins in ActivateInputField and ends in DeactivateInputField, which raises
 * onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/shaping/CodePoints.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"

namespace engine {
namespace {

std::u32string Decode(const std::string& s) {
    return CodePoints::FromUtf8(s);
}
std::string Encode(const std::u32string& s) {
    return CodePoints::ToUtf8(s);
}

const Color kSelectionColor{0.30f, 0.55f, 0.95f, 0.35f};

// Where the caret stands before character `index`, in image pixels: x, the line's top, its height.
glm::vec3 CaretAt(const TextImage& img, int32_t index) {
    const auto& boxes = img.charBoxes;
    // The caret stands on the side the character is read from: its left, or its right in
    // right-to-left text.
    if (index >= 0 && index < static_cast<int32_t>(boxes.size()) && boxes[index].width > 0) {
        const TextCharBox& b = boxes[index];
        return {static_cast<float>(b.rightToLeft ? b.x + b.width : b.x), static_cast<float>(b.y),
                static_cast<float>(b.height)};
    }
    // Past the end or on a box without width, the caret goes to the far side of the nearest
    // earlier visible character. For index 2 in a two-letter text that is x + width of box 1.
    for (int32_t j = std::min(index, static_cast<int32_t>(boxes.size())) - 1; j >= 0; --j) {
        const TextCharBox& b = boxes[j];
        if (b.width <= 0) continue;
        return {static_cast<float>(b.rightToLeft ? b.x : b.x + b.width), static_cast<float>(b.y),
                static_cast<float>(b.height)};
    }
    return {0.0f, static_cast<float>(img.firstLineTop), static_cast<float>(img.lineHeight)};
}

// Places a mark over a box of the text's last image (pixels from its top left corner).
void Place(Image& mark, const Text& text, float x, float top, float width, float height) {
    // The cast is unchecked, so the mark must carry a RectTransform. Its anchors sit on the
    // parent's pivot, the origin of the parent's local space, so a local point can serve directly
    // as the anchored position.
    auto* rt = static_cast<RectTransform*>(mark.transform());
    const RectTransform* parent = text.rectTransform();
    const glm::vec2 pivot = parent != nullptr ? parent->pivot() : glm::vec2(0.5f);
    rt->SetAnchorMin(pivot);
    rt->SetAnchorMax(pivot);
    rt->SetPivot({0.0f, 0.0f});
    // Image pixels count downwards and local y upwards, so the lower corner comes from top +
    // height.
    const glm::vec2 lowLeft = text.ImagePixelToLocal({x, top + height});
    const glm::vec2 upRight = text.ImagePixelToLocal({x + width, top});
    rt->SetAnchoredPosition(lowLeft);
    rt->SetSizeDelta(upRight - lowLeft);
}

} // namespace

// A limit_ of zero or less means no limit. onValueChanged is raised even when the text is the
// same, so a listener that writes back should use SetTextWithoutNotify or it will call itself
// again.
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
    blinkStart_ = Time::unscaledTime();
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
    blinkStart_ = Time::unscaledTime();
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    // The focus test makes onEndEdit fire once per edit: Return reaches this method directly, and
    // again if clearing the selection calls OnDeselect.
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
    // Control characters are refused whatever the content type; Backspace, Delete and Return are
    // handled as keys in OnUpdateSelected.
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
        // The selection goes before the checks, so a full field can be overtyped and a '.' inside
        // the selection doesn't block a new one.
        if (caret_ != anchor_) DeleteSelection();
        if (limit_ > 0 && chars_.size() >= static_cast<size_t>(limit_)) break;
        if (!Accepts(c, static_cast<size_t>(caret_))) continue;
        chars_.insert(chars_.begin() + caret_, c);
        caret_ = anchor_ = caret_ + 1;
    }
}

void InputField::OnUpdateSelected() {
    if (!focused_ || readOnly_) return;
    // Several keys may act in one call; comparing with this copy raises a single change.
    const std::u32string before = chars_;
    const bool shift = Input::GetKey(KeyCode::LeftShift);
    const bool ctrl = Input::GetKey(KeyCode::LeftControl);
    // Holding shift leaves anchor_ behind, which stretches the selection; without it both ends
    // meet at the caret.
    auto move = [&](int32_t to) {
        caret_ = std::clamp(to, 0, static_cast<int32_t>(chars_.size()));
        if (!shift) anchor_ = caret_;
    };
    // Kept apart from typing so that the A of the shortcut isn't inserted.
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
    // Must come before the Return check: onEndEdit sends text_, which only Changed brings up to
    // date with chars_.
    if (chars_ != before) Changed(true);
    if (chars_ != before || shift || Input::GetKeyDown(KeyCode::Left) || Input::GetKeyDown(KeyCode::Right) ||
        Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::End))
        blinkStart_ = Time::unscaledTime();
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        // An onEndEdit listener may already have selected something else, so only this field's own
        // selection is cleared.
        if (EventSystem* es = EventSystem::current();
            es != nullptr && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

Image* InputField::MakeMark(const char* name, const Color& color) {
    Text* t = textComponent_.Get();
    if (t == nullptr) return nullptr;
    GameObject* go = UIObjects::Create(name, t->transform());
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    // A mark lies over the text and must not take the click meant for the field.
    image->SetRaycastTarget(false);
    go->SetActive(false);
    return image;
}

std::vector<Image*> InputField::selectionImages() const {
    std::vector<Image*> shown;
    for (size_t i = 0; i < selectionShown_ && i < selectionImages_.size(); ++i)
        if (Image* image = selectionImages_[i].Get()) shown.push_back(image);
    return shown;
}

void InputField::LateUpdate() {
    UpdateCaretAndSelection();
}

void InputField::UpdateCaretAndSelection() {
    Text* t = textComponent_.Get();
    if (t == nullptr) return;
    t->SetTrackCharacters(true);
    const TextImage& img = t->lastImage();
    // The last image may predate the current text. Until its boxes match chars_ in number the
    // marks stay hidden, which also keeps the indexing below in range.
    const bool ready = focused_ && img.charBoxes.size() == chars_.size();
    // The caret blinks, and shows at once after every change or move.
    const bool blinkOn = std::fmod(Time::unscaledTime() - blinkStart_, kBlinkPeriod) < kBlinkPeriod * 0.5;
    if (focused_ && !caretImage_) caretImage_ = MakeMark("Caret", t->color());
    if (Image* caret = caretImage_.Get()) {
        const bool show = ready && caret_ == anchor_ && blinkOn;
        if (show) {
            const glm::vec3 at = CaretAt(img, caret_);
            // Six percent of the line height, but at least 2: a height of 50 gives 3, a height of
            // 20 gives 2.
            const float width = std::max(2.0f, at.z * 0.06f);
            Place(*caret, *t, at.x - width * 0.5f, at.y, width, at.z);
            caret->SetColor(t->color());
        }
        caret->gameObject()->SetActive(show);
    }
    // One shade per line the selection covers, from its leftmost to its rightmost character.
    std::map<int32_t, glm::vec4> lines; // line -> left, top, right, height
    if (ready && caret_ != anchor_) {
        for (int32_t i = std::min(caret_, anchor_); i < std::max(caret_, anchor_); ++i) {
            const TextCharBox& b = img.charBoxes[static_cast<size_t>(i)];
            if (b.width <= 0) continue;
            // Top and height come from the line's first visible character; later ones only widen
            // left and right. A selection running over one line break gives two entries.
            auto [it, fresh] = lines.try_emplace(b.line, glm::vec4(b.x, b.y, b.x + b.width, b.height));
            if (!fresh) {
                it->second.x = std::min(it->second.x, static_cast<float>(b.x));
                it->second.z = std::max(it->second.z, static_cast<float>(b.x + b.width));
            }
        }
    }
    while (selectionImages_.size() < lines.size()) selectionImages_.emplace_back(MakeMark("Selection", kSelectionColor));
    size_t n = 0;
    for (const auto& [line, box] : lines) {
        if (Image* shade = selectionImages_[n].Get()) {
            Place(*shade, *t, box.x, box.y, box.z - box.x, box.w);
            shade->gameObject()->SetActive(true);
        }
        ++n;
    }
    // Shades left from a selection of more lines are hidden, not destroyed, and serve again later.
    for (size_t i = n; i < selectionImages_.size(); ++i)
        if (Image* shade = selectionImages_[i].Get()) shade->gameObject()->SetActive(false);
    selectionShown_ = n;
}

// text_ is updated first because Show and the listeners use it.
void InputField::Changed(bool notify) {
    text_ = Encode(chars_);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent_.Get()) {
        // One star per code point lets the number of character boxes match chars_, which the caret
        // needs.
        t->SetText(contentType_ == ContentType::Password ? std::string(chars_.size(), '*') : text_);
        t->SetSupportRichText(false);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(chars_.empty());
}

} // namespace engine
