#include "game/framework/core/AppEventHub.h"

namespace game {

AppEventHub& AppEventHub::Instance() {
    struct Made : AppEventHub {};
    static Made hub;
    return hub;
}

void AppEventHub::ResetForTests() {
    Instance().ResetRouter(AppEventBridge());
}

} // namespace game
