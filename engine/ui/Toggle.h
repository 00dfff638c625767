// Toggles: a selectable switched on and off by clicks, showing its checkmark graphic while on, and
// in a ToggleGroup at most one (or exactly one) of the group is on.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Changes the state without calling the listeners.
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g) {
        graphic_ = g;
        ShowGraphic();
    }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Toggle"; }

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    void SetAllowSwitchOff(bool v) { allowSwitchOff = v; }
    void NotifyToggleOn(Toggle* toggle);
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    bool AnyTogglesOn() const;
    const char* TypeName() const override { return "ToggleGroup"; }

private:
    std::vector<Toggle*> toggles_;
};

} // namespace engine
