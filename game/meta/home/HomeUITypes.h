// Registers the home page's component types with the prefab reader.
#pragma once

namespace game {

struct HomeUITypes {
    static void Register();
};

} // namespace game
