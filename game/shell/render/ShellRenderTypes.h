// Puts the shell's visual helpers (gradients, the Bezier line, the particle tint) into the prefab
// type registry, so screen and island templates can name them.
#pragma once

namespace game {

class ShellRenderTypes {
public:
    static void Register();
};

} // namespace game
