// Puts the framework's components that screen templates name (text binders, cut-out handlers,
// UI camera adapters) into the prefab type registry, beside the engine's.
#pragma once

namespace game {

class FrameworkComponentTypes {
public:
    static void Register();
};

} // namespace game
