#include "game/shell/events/GameEventHub.h"

namespace game {

GameEventHub& GameEventHub::Instance() {
    struct Made : GameEventHub {};
    static Made hub;
    return hub;
}

void GameEventHub::ResetForTests() {
    Instance().ResetRouter(GameEventBridge());
}

} // namespace game
