// Registers every component of the shell (screens' base, touch mask, the common widgets, the covers,
// the global tip and the render helpers) with the prefab type registry, so templates can name them.
#pragma once

namespace game {

class ShellComponentTypes {
public:
    // Safe to call more than once; call again after the type registry starts afresh.
    static void Register();
};

} // namespace game
