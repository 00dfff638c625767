// Registers every component of the meta game (the islands, the theme screens, the screen parts
// after a win, the shop and the home page) with the prefab registry, so templates can name them.
#pragma once

namespace game {

class MetaTypes {
public:
    // Safe to call more than once; call again after the type registry starts afresh.
    static void Register();
};

} // namespace game
