/*
 * Switches toggles on and off and keeps the toggles of a group exclusive. Each change of state
 * goes through Set(), which tells the group before the toggle's own listeners; the group answers
 * by switching its other toggles off through the same path.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the current state again ends here, with no group call and no event.
    if (on == isOn_) return;
    // The last one on in a group that must keep one stays on.
    if (!on && group_ && !group_->allowSwitchOff) return;
    isOn_ = on;
    // When B is switched on while A is on, A's listeners hear "off" before B's hear "on". A's are
    // called even if B was set without notifying.
    if (on && group_) group_->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->Unregister(this);
    group_ = g;
    if (g != nullptr) {
        g->Register(this);
        // A toggle that joins while on wins over those already there. Since toggles start on,
        // adding several in turn leaves the last one on.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    // The group holds plain pointers, so a toggle must leave the list before it goes away.
    if (group_) group_->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}
void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* t : toggles_)
        if (t != toggle && t->isOn()) {
            // Let the other one go even though the group keeps one on: this one is on now.
            const bool keep = allowSwitchOff;
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

} // namespace engine
