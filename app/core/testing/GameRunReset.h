// For end-to-end tests that start the game more than once in one process: forgets everything a
// run leaves behind (the game's singletons, the stores read from the last data folder, the event
// hubs and the stand-ins' logs), as a new process would start.
#pragma once

namespace testsupport {

void ForgetGameRun();

} // namespace testsupport
