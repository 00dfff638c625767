// The component singleton that hosts step routines of managers without a component of their own
// (bundle loading, asset-list updates, the network time request).
#pragma once

#include "engine/core/Routine.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class CoroutineManager : public MonoSingleton<CoroutineManager> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"CoroutineMgr"};
    using BindGameObjClass = CoroutineManager;

    engine::RoutineId StartCor(engine::Routine InEnumerator) {
        return StartCoroutine(std::move(InEnumerator));
    }
    void StopCor(engine::RoutineId routine) { StopCoroutine(routine); }

    const char* TypeName() const override { return "CoroutineManager"; }
};

} // namespace game
