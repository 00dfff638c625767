// For end-to-end tests that start the game more than once in one process: ends the run through
// the run registry, as the game's own end does, so the next start begins as a new process would
// (the host's kept state, the window and the folders among it, stays).
#pragma once

namespace testsupport {

void ForgetGameRun();

} // namespace testsupport
