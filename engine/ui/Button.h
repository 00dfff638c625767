// Buttons: a selectable that calls its onClick listeners when clicked while interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    const char* TypeName() const override { return "Button"; }
};

} // namespace engine
