/*
 * Keeps a control's look in step with its state. Pointer and selection events set flags,
 * currentSelectionState() reduces them to one state by priority, and UpdateState() applies that
 * state to the target graphic through the chosen transition. Update() repeats the check so that
 * changes arriving without an event are also shown.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned before Awake is kept; otherwise one on the same object is used.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Instant, so the look is applied without a fade, even if the state equals the one shown last.
    UpdateState(true);
}

void Selectable::OnDisable() {
    // The pointer flags are cleared so that a control disabled in mid-press doesn't come back
    // pressed or highlighted.
    pointerDown_ = false;
    pointerInside_ = false;
    if (scaleCaptured_ && targetGraphic_) targetGraphic_->transform()->SetLocalScale(normalScale_);
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    UpdateState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(*this).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a control that is both selected and under the pointer shows
    // Selected, and Disabled outranks everything.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
    const SelectionState s = currentSelectionState();
    // Makes the per-frame call cheap and keeps it from restarting a running fade. everShown_ lets
    // the first call through, as shown_ starts out as Normal.
    if (everShown_ && s == shown_ && !instant) return;
    shown_ = s;
    everShown_ = true;
    Graphic* g = targetGraphic_.Get();
    if (g == nullptr) return;
    switch (transition_) {
    case Transition::ColorTint: {
        const Color c = s == SelectionState::Disabled      ? colors_.disabledColor
                        : s == SelectionState::Pressed     ? colors_.pressedColor
                        : s == SelectionState::Selected    ? colors_.selectedColor
                        : s == SelectionState::Highlighted ? colors_.highlightedColor
                                                           : colors_.normalColor;
        g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
        break;
    }
    case Transition::SpriteSwap:
        if (auto* img = dynamic_cast<Image*>(g)) {
            // The normal sprite is taken once, before the first swap, and is also the fallback
            // when no pressed sprite is set.
            if (!normalSprite_) normalSprite_ = img->sprite();
            img->SetSprite(s == SelectionState::Pressed && pressedSprite_ ? pressedSprite_ : normalSprite_);
        }
        break;
    case Transition::Scale:
        // Captured only once: reading the scale again while pressed would compound it, 0.9
        // becoming 0.81.
        if (!scaleCaptured_) {
            normalScale_ = g->transform()->localScale();
            scaleCaptured_ = true;
        }
        g->transform()->SetLocalScale(s == SelectionState::Pressed ? normalScale_ * pressedScale_
                                                                   : normalScale_);
        break;
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void Selectable::Update() {
    // Canvas groups can switch interactivity without telling us.
    UpdateState(false);
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
    pointerDown_ = true;
    UpdateState(false);
}
void Selectable::OnPointerUp(PointerEventData& /*e*/) {
    pointerDown_ = false;
    UpdateState(false);
}
void Selectable::OnPointerEnter(PointerEventData& /*e*/) {
    pointerInside_ = true;
    UpdateState(false);
}
void Selectable::OnPointerExit(PointerEventData& /*e*/) {
    pointerInside_ = false;
    UpdateState(false);
}
void Selectable::OnSelect() {
    selected_ = true;
    UpdateState(false);
}
void Selectable::OnDeselect() {
    selected_ = false;
    UpdateState(false);
}

} // namespace engine
