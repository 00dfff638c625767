/*
 * Turns a value, or a pointer position along the slider, into anchors for the fill and the handle.
 * Value and limit setters all go through Set(), which clamps, rounds, redraws and notifies;
 * pointer input arrives there by way of FromPointer() and SetNormalizedValue().
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float v) {
    min_ = v;
    // The current value is set again so that it is clamped to the new limit, with a notification
    // if that changes it.
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}
void Slider::SetNormalizedValue(float v) {
    SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, and the limits may be reversed.
    float clamped = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) clamped = std::round(clamped);
    if (clamped == value_) {
        // The value may be the same while the limits are not: 0.5 moves from half to a quarter
        // when the maximum goes from 1 to 2.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    // Listeners run last, when the value and the visuals are already up to date.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = normalizedValue();
    if (RectTransform* f = fill_.Get()) {
        glm::vec2 lo = f->anchorMin(), hi = f->anchorMax();
        // Only the sliding axis is changed; the other keeps its anchors. At 0.25 the fill spans 0
        // to 0.25, or 0.75 to 1 when reversed.
        lo[axis] = reverse ? 1.0f - n : 0.0f;
        hi[axis] = reverse ? 1.0f : n;
        f->SetAnchorMin(lo);
        f->SetAnchorMax(hi);
    }
    if (RectTransform* h = handle_.Get()) {
        glm::vec2 lo = h->anchorMin(), hi = h->anchorMax();
        // Both anchors meet in one point, so the handle moves without stretching along the axis.
        lo[axis] = hi[axis] = reverse ? 1.0f - n : n;
        h->SetAnchorMin(lo);
        h->SetAnchorMax(hi);
    }
}

void Slider::FromPointer(const PointerEventData& e) {
    RectTransform* rt = transform() != nullptr ? transform()->AsRect() : nullptr;
    if (rt == nullptr) return;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rt, e.position, canvas != nullptr ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect r = rt->rect();
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float size = axis == 0 ? r.width : r.height;
    // A rect without extent has no position to measure and would divide by zero.
    if (size <= 0.0f) return;
    // Measured from the rect's lower edge: with x from -100 to 100, a local x of -50 gives 50 /
    // 200 = 0.25, or 0.75 reversed. Positions beyond the ends are clamped later.
    float t = (local[axis] - r.min()[axis]) / size;
    if (reverse) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base records the press first, so the pressed look appears as well as the jump to the
    // pointer.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e);
}

} // namespace engine
