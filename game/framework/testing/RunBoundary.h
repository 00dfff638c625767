// For test scenes: the edges of a test's run. Made first, it ends whatever run came before, so the
// scene builds on nothing; gone last, it ends the scene's run after everything else of it is gone.
#pragma once

#include "engine/core/RunRegistry.h"

namespace testsupport {

class RunBoundary {
public:
    RunBoundary() { engine::RunRegistry::EndRun(); }
    ~RunBoundary() { engine::RunRegistry::EndRun(); }
    RunBoundary(const RunBoundary&) = delete;
    RunBoundary& operator=(const RunBoundary&) = delete;
};

} // namespace testsupport
