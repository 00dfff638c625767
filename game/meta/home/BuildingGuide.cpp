/*
 * Stores each press and release, then runs the matching action if one is set.
 */
#include "game/meta/home/BuildingGuide.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"

namespace game {

void BuildingGuide::SetPointerAction(const engine::Action<>& onDown, const engine::Action<>& onUp) {
    onDownAction = onDown;
    onUpAction = onUp;
}

void BuildingGuide::OnPointerDown(engine::PointerEventData& e) {
    // Stored before the action runs, because the action reads DownEventData to pass the press on.
    DownEventData = e;
    if (onDownAction) onDownAction();
}

void BuildingGuide::OnPointerUp(engine::PointerEventData& e) {
    UpEventData = e;
    if (onUpAction) onUpAction();
}

void BuildingGuide::RegisterType() {
    engine::TypeRegistry::Register<BuildingGuide>("BuildingGuide");
}

} // namespace game
