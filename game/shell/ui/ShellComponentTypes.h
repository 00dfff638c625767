// Registers the shell's components (screens' base, touch mask, the common widgets, the covers and
// the global tip) with the prefab type registry, so screen templates can name them.
#pragma once

namespace game {

class ShellComponentTypes {
public:
    // Safe to call more than once; call again after TypeRegistry::ResetForTests.
    static void Register();
};

} // namespace game
