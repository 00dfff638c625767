// The game's wiring diagram: every port a lower module calls upward, bound in one place to the
// module that answers it. The start-up binds them before the launch scene is built.
#pragma once

namespace game {

class GameWiring {
public:
    // Each bound port belongs to the run: the run's end puts the port's own answers back.
    static void BindPorts();
};

} // namespace game
