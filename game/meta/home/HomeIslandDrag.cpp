/*
 * Remembers where and when a press began and, on release, turns its duration and sideways travel
 * into exactly one of three actions.
 */
#include "game/meta/home/HomeIslandDrag.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void HomeIslandDrag::Init(const engine::Action<>& onLeftDrag, const engine::Action<>& onRightDrag,
                          const engine::Action<>& onClick) {
    onLeftDrag_ = onLeftDrag;
    onRightDrag_ = onRightDrag;
    onClick_ = onClick;
}

void HomeIslandDrag::OnPointerDown(engine::PointerEventData& e) {
    pointerDownTime_ = engine::Time::time();
    startPos_ = e.position;
}

// The times are subtracted as doubles and narrowed afterwards, so a long running time does not
// cost precision.
void HomeIslandDrag::OnPointerUp(engine::PointerEventData& e) {
    endPos_ = e.position;
    Release(static_cast<float>(engine::Time::time() - pointerDownTime_), endPos_.x - startPos_.x);
}

// Both limits are strict: 0.2 seconds with dx 15 runs onLeftDrag_, with -15 onRightDrag_, and with
// exactly 10 the click. A quick flick of 50 within 0.05 seconds is also a click.
void HomeIslandDrag::Release(float heldSeconds, float dx) const {
    const engine::Action<>* action = &onClick_;
    if (heldSeconds > DRAG_TIME && dx > DRAG_X) {
        action = &onLeftDrag_;
    } else if (heldSeconds > DRAG_TIME && dx < -DRAG_X) {
        action = &onRightDrag_;
    }
    if (*action) (*action)();
}

void HomeIslandDrag::RegisterType() {
    engine::TypeRegistry::Register<HomeIslandDrag>("HomeIslandDrag");
}

} // namespace game
