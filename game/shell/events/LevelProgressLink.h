// What the shell asks of the puzzle above it: how many levels were played and the number of the
// level to play. The level controller installs its link when it starts; until then this base
// answers as a new player's game.
#pragma once

#include <cstdint>
#include <memory>

namespace game {

class LevelProgressLink {
public:
    virtual ~LevelProgressLink() = default;

    virtual int32_t PlayedLevelCount() { return 0; }
    // Played + 1.
    virtual int32_t CurLevelIndex() { return PlayedLevelCount() + 1; }

    // The link in use; the base until one is installed.
    static LevelProgressLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<LevelProgressLink> InLink);
};

} // namespace game
