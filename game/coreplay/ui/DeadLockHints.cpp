/*
 * Passes one lit-or-dark decision to both booster buttons. Bind must come before the hints are
 * shown; a button that is not set is skipped, so the other one still lights.
 */
#include "game/coreplay/ui/DeadLockHints.h"

#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"

namespace game {

void DeadLockHints::Bind(const engine::Ref<UndoBtnCtrl>& InUndo,
                         const engine::Ref<AddContainerBtnCtrl>& InAddContainer) {
    undo_ = InUndo;
    addContainer_ = InAddContainer;
}

void DeadLockHints::CheckShowDeadTip() {
    Show(CoreplayMgr::Instance().IsDeadLock());
}

void DeadLockHints::StopDeadTip() {
    Show(false);
}

void DeadLockHints::Show(bool InLit) {
    if (undo_) undo_->CheckPlayEffect(InLit);
    if (addContainer_) addContainer_->CheckPlayEffect(InLit);
}

} // namespace game
