// Registers the island view's component types (its field holders, the step model helpers and
// the backdrop's fitting) with the prefab reader.
#pragma once

namespace game {

struct IslandTypes {
    static void Register();
};

} // namespace game
