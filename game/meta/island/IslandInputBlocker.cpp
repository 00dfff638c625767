/*
 * Counts holds up and down, ignoring a release when none is held.
 */
#include "game/meta/island/IslandInputBlocker.h"

namespace game {

void IslandInputBlocker::BlockInputIsland(bool locked) {
    if (locked) {
        ++lockTimer_;
    } else if (lockTimer_ > 0) {
        --lockTimer_;
    }
}

} // namespace game
