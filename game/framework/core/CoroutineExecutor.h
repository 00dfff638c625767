// The bare component that StepRunner's routines run on.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CoroutineExecutor : public engine::Behaviour {
public:
    const char* TypeName() const override { return "CoroutineExecutor"; }
};

} // namespace game
