// The services' entry points for the start-up: the links through which the shell, the puzzle and
// the meta game reach the crash reporter, the sign-up, the SDKs, the game's analytics, the event
// upload, the remote configuration and the local notifications.
#pragma once

namespace game {

class ServicesStartup {
public:
    // Installs every link; the start-up runs it before the first level can start.
    static void InstallLinks();
    // Puts the links' bases back (reporting nowhere).
    static void RemoveLinks();
};

} // namespace game
