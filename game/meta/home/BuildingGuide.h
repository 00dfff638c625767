// The home guide's finger target over the build button: it keeps the last press and release it
// received and hands each to the page, which passes them on to the build button.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace game {

class BuildingGuide : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::PointerEventData DownEventData;
    engine::PointerEventData UpEventData;

    void SetPointerAction(const engine::Action<>& onDown, const engine::Action<>& onUp);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    const char* TypeName() const override { return "BuildingGuide"; }
    static void RegisterType();

private:
    engine::Action<> onDownAction;
    engine::Action<> onUpAction;
};

} // namespace game
