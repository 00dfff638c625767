/*
 * Guards SetActive with a comparison against the object's own activeSelf flag.
 */
#include "game/framework/ui/ActiveUtil.h"

namespace game {

void ActiveUtil::DoActive(const engine::Ref<engine::GameObject>& InGo, bool InActive) {
    if (InGo->activeSelf() != InActive) InGo->SetActive(InActive);
}

} // namespace game
