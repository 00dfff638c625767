/*
 * Gives handles a default name for log lines, taken from their screen object.
 */
#include "game/framework/localization/ILocalizationHandle.h"

#include "engine/core/GameObject.h"

namespace game {

std::string ILocalizationHandle::ToString() const {
    const engine::GameObject* go = GameObj();
    return go != nullptr ? go->name() : std::string("null");
}

} // namespace game
