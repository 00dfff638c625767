// Puts the framework's components that screen templates and effects name (text binders, cut-out
// handlers, UI camera adapters, particle sorting and shadows) into the prefab type registry.
#pragma once

namespace game {

class FrameworkComponentTypes {
public:
    static void Register();
};

} // namespace game
