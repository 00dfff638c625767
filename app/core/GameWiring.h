// The game's wiring diagram: every port a lower module calls upward, bound in one place to the
// module that answers it. The start-up binds them before the launch scene is built.
#pragma once

namespace game {

class GameWiring {
public:
    static void BindPorts();
    // Every port back to its own answers (a module alone), at the end of a run.
    static void UnbindPorts();
};

} // namespace game
