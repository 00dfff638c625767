// Registers the level screen's component types (the screen, its booster buttons, banner strip and
// settings panel) in the prefab registry.
#pragma once

namespace game {

class CoreplayUITypes {
public:
    static void Register();
};

} // namespace game
