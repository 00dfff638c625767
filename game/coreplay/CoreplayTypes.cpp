/*
 * Runs the view registrations and then the UI ones, with no state of its own.
 */
#include "game/coreplay/CoreplayTypes.h"

#include "game/coreplay/ui/CoreplayUITypes.h"
#include "game/coreplay/view/CoreplayViewTypes.h"

namespace game {

void CoreplayTypes::Register() {
    CoreplayViewTypes::Register();
    CoreplayUITypes::Register();
}

} // namespace game
