/*
 * Switches raycast blocking on a canvas group that Awake finds or adds and leaves unblocked; until
 * Awake has run, Show and Hide do nothing.
 */
#include "game/shell/ui/CustomMask.h"

#include "engine/core/GameObject.h"

namespace game {

void CustomMask::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup->SetBlocksRaycasts(false);
}

void CustomMask::Show() {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
}

void CustomMask::Hide() {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
}

} // namespace game
