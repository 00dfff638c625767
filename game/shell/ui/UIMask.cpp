/*
 * Callers only move a counter; the raycaster itself is switched on by the first request and off by
 * a per-frame check. That check is registered together with switching on and unregisters itself
 * once it finds the count at zero. Awake has to run first, since it supplies the raycaster and the
 * frame handler.
 */
#include "game/shell/ui/UIMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"

namespace game {

void UIMask::Awake() {
    if (gameObject()->GetComponent<engine::Canvas>() == nullptr) gameObject()->AddComponent<engine::Canvas>();
    raycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
    raycaster_->SetEnabled(false);
    frameHandler = FrameHandler::Get();
    timer = 0;
}

void UIMask::OnDestroy() {
    if (frameHandler != nullptr) {
        frameHandler->Release();
        frameHandler = nullptr;
    }
}

void UIMask::AddTouchMask() {
    ++timer;
    // A request that follows a drop in the same frame also brings the count to 1, but the
    // raycaster is still on and the check still registered, so nothing is registered twice.
    if (timer == 1 && raycaster_ && !raycaster_->enabled()) {
        raycaster_->SetEnabled(true);
        if (frameHandler != nullptr && !watching_) {
            watching_ = true;
            frameHandler->RegisterUpdateAction(engine::Action<>::Bind<&UIMask::TryRemoveMask>(this));
        }
    }
}

void UIMask::RemoveTouchMask() {
    --timer;
    if (timer < 0) {
        // Back to zero, so that the next request reaches 1 and can switch the raycaster on.
        timer = 0;
        LogUtil::LogError("UIMask miss match.", LogModule::UIModule);
    }
}

void UIMask::AddTouchMaskByTime(float duration) {
    AddTouchMask();
    TimerManager::Instance()->StartTrigger(duration, engine::Action<>::Bind<&UIMask::RemoveTouchMask>(this));
}

void UIMask::TryRemoveMask() {
    if (timer != 0) return;
    if (raycaster_) raycaster_->SetEnabled(false);
    if (frameHandler != nullptr) frameHandler->UnregisterUpdateAction();
    watching_ = false;
}

} // namespace game
