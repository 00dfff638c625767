// Registers every component of the meta game (the home page and the screen parts after a win) with
// the prefab type registry, so the templates in the bundles can name them.
#pragma once

namespace game {

class MetaTypes {
public:
    // Safe to call more than once; call again after the type registry starts afresh.
    static void Register();
};

} // namespace game
