// Runs the system's notification permission request behind the prompt and judges its outcome by
// the app's pause: the system dialog pauses the app, so a return from a pause of at least 400 ms
// after the tap counts as a shown dialog, anything else as none. Times are read on the monotonic
// clock, so a clock change while the dialog is up cannot lengthen or shorten the pause; a request
// still pending when its window has run out with no pause ends as no dialog.
#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/framework/core/BindGameObjAttribute.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class InAppNotificationCtr : public MonoSingleton<InAppNotificationCtr> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"InAppNotificationItem"};
    using BindGameObjClass = InAppNotificationCtr;

    // Runs one request; exactly one of the two actions follows.
    void InAppNotification(engine::Action<> InSuccess, engine::Action<> InFail);
    void Init() {}

    void OnApplicationPause(bool InPaused) override;
    const char* TypeName() const override { return "InAppNotificationCtr"; }

    engine::Action<> success;
    engine::Action<> fail;
    float wait_miliSec = 2000.0f;
    float Pause_miliSec = 400.0f;
    bool clicked = false;
    bool isBack = false;
    // Seconds on the monotonic clock: the last pause, the return from it and the tap.
    double pauseTime = 0.0;
    double pauseBackTime = 0.0;
    double clickDateTime = 0.0;

    void Awake() override;

private:
    engine::Routine RunRequest();
    static engine::Routine Watch(engine::Routine InRequest, std::shared_ptr<bool> InEnded);
    void OnFinish();
    engine::Routine WaitForResult(float InRestTime);
    void OnSuccess();
    void OnFail();
    void End(engine::Action<> InAction);
    void StopRequest();

    // A pause was reported since the tap.
    bool pausedSinceClick_ = false;
    engine::RoutineId requestId_ = 0;
};

} // namespace game
