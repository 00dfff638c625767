// Registers the home page's and the island view's component types with the prefab reader.
#pragma once

namespace game {

struct HomeUITypes {
    static void Register();
};

} // namespace game
