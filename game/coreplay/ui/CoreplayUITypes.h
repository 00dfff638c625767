// Registers the level's screen component types (the level screen, its booster buttons, banner strip
// and settings panel; the win popup and the special-level offer and exit popups) in the registry.
#pragma once

namespace game {

class CoreplayUITypes {
public:
    static void Register();
};

} // namespace game
