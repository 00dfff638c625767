/*
 * Ends the current run by handing over to the run registry.
 */
#include "app/core/testing/GameRunReset.h"

#include "engine/core/RunRegistry.h"

namespace testsupport {

void ForgetGameRun() {
    engine::RunRegistry::EndRun();
}

} // namespace testsupport
