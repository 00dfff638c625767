// The level screen's hints for a board without a useful move: the undo and add-container buttons
// light their effects while the board is dead-locked. The board decides; this only shows it.
#pragma once

#include "engine/core/Object.h"

namespace game {

class AddContainerBtnCtrl;
class UndoBtnCtrl;

class DeadLockHints {
public:
    void Bind(const engine::Ref<UndoBtnCtrl>& InUndo, const engine::Ref<AddContainerBtnCtrl>& InAddContainer);
    // Asks the level controller's board and lights both effects exactly when it is dead-locked.
    void CheckShowDeadTip();
    void StopDeadTip();

private:
    void Show(bool InLit);

    engine::Ref<UndoBtnCtrl> undo_;
    engine::Ref<AddContainerBtnCtrl> addContainer_;
};

} // namespace game
