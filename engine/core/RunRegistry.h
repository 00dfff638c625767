// One lifetime for the run's global state: every Seam, Singleton and MonoSingleton enrols here
// when it is made, and ending the run destroys them newest first, so the next start begins from
// nothing. What belongs to the host rather than the run is declared kept where it is defined.
#pragma once

#include <cstddef>

namespace engine {

class RunRegistry {
public:
    // Destroys one piece of state; a no-op when it is already gone.
    using EndFn = void (*)();

    // Made now: it ends before everything made earlier (made again, it moves to the newest place).
    static void Enrol(EndFn InEnd);
    // Declared as the host's (the window, the folders, the device and its stand-in SDKs, the type
    // tables): kept when a run ends. Returns true, so a definition can declare it at load time.
    static bool Keep(EndFn InEnd);

    // Ends every enrolled piece that is not kept, newest first; what an ending makes anew ends too.
    static void EndRun();
    // Enrolled pieces a run's end would destroy now.
    static size_t Count();
};

} // namespace engine
