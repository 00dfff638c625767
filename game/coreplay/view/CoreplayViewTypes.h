// Registers the board's components (bolts, nuts, the flying nut, the board) with the prefab
// registry, so the templates in the bundles can name them.
#pragma once

namespace game {

class CoreplayViewTypes {
public:
    static void Register();
};

} // namespace game
