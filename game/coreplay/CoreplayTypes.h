// Registers every component of the puzzle (the board's parts and the level screen's) with the
// prefab type registry, so the templates in the bundles can name them.
#pragma once

namespace game {

class CoreplayTypes {
public:
    // Safe to call more than once; call again after the type registry starts afresh.
    static void Register();
};

} // namespace game
