// The counted lock on island input: while anything holds it the carousel does not page and the
// build button does not build (a scene unlocking, the pause before a step's successor appears).
#pragma once

#include <cstdint>

#include "game/framework/core/Singleton.h"

namespace game {

class IslandInputBlocker : public Singleton<IslandInputBlocker> {
public:
    // True adds one hold; false gives one back, never below none.
    void BlockInputIsland(bool locked);
    bool Locked() const { return lockTimer_ > 0; }
    void ReleaseAllBlock() { lockTimer_ = 0; }
    int32_t Holds() const { return lockTimer_; }

private:
    friend class Singleton<IslandInputBlocker>;
    IslandInputBlocker() = default;
    int32_t lockTimer_ = 0;
};

} // namespace game
