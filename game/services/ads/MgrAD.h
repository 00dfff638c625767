// The host object of the ad policy's timed steps (the view locks), made on first use and kept
// across scene changes.
#pragma once

#include "engine/core/Routine.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class MgrAD : public MonoSingleton<MgrAD> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"MgrAD"};
    using BindGameObjClass = MgrAD;

    engine::RoutineId StartCor(engine::Routine InRoutine) { return StartCoroutine(std::move(InRoutine)); }

    const char* TypeName() const override { return "MgrAD"; }
};

} // namespace game
