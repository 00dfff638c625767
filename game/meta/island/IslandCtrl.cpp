#include "game/meta/island/IslandCtrl.h"

namespace game {

engine::Routine IslandCtrl::Initialize(engine::GameObject* InIslandView) {
    view_ = InIslandView;
    co_return;
}

} // namespace game
