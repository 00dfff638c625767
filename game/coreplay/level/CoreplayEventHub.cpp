#include "game/coreplay/level/CoreplayEventHub.h"

namespace game {

CoreplayEventHub& CoreplayEventHub::Instance() {
    struct Made : CoreplayEventHub {};
    static Made hub;
    return hub;
}

void CoreplayEventHub::Reset() {
    Instance().ResetRouter(CoreplayEventBridge());
}

} // namespace game
