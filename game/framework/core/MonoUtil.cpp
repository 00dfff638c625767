/*
 * Stores the frame time before either per-frame list runs, so callbacks read the current value;
 * the fixed and late passes leave it unchanged.
 */
#include "game/framework/core/MonoUtil.h"

#include "engine/core/Time.h"

namespace game {

void MonoUtil::Update() {
    deltaTime_ = engine::Time::deltaTime();
    updateAction.Invoke();
    onUpdateComplete.Invoke();
}

void MonoUtil::FixedUpdate() {
    fixedUpdateAction.Invoke();
    onFixedUpdateComplete.Invoke();
}

void MonoUtil::LateUpdate() {
    laterUpdateAction.Invoke();
    onLaterUpdateComplete.Invoke();
}

} // namespace game
