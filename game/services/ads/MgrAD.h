// The host object of the ad policy's timed steps (the view locks), made on first use and kept
// across scene changes; it also runs registered per-frame actions and reports the app's activation
// to the social SDK each time the app returns from the background.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class MgrAD : public MonoSingleton<MgrAD> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"MgrAD"};
    using BindGameObjClass = MgrAD;

    engine::RoutineId StartCor(engine::Routine InRoutine) { return StartCoroutine(std::move(InRoutine)); }
    void RegisterUpdate(const engine::Action<>& action) { OnUpdate += action; }
    void InitAD() {}

    void Update() override { OnUpdate.Invoke(); }
    void OnApplicationPause(bool paused) override;
    const char* TypeName() const override { return "MgrAD"; }

    engine::Event<> OnUpdate;
};

} // namespace game
