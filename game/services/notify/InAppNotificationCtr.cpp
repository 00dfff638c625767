/*
 * Asks for the notification permission and reports success or failure from the length of the app's
 * pause, not from the permission itself. RunRequest waits for the request or its time window,
 * OnFinish allows a late return from the pause to arrive, and End calls the chosen action.
 * OnApplicationPause feeds these routines through the shared time fields and flags while a request
 * is active.
 */
#include "game/services/notify/InAppNotificationCtr.h"

#include "engine/core/Time.h"
#include "game/services/notify/NotificationSender.h"

namespace game {
namespace {

double Now() {
    return engine::Time::realtimeSinceStartup();
}

} // namespace

void InAppNotificationCtr::Awake() {
    MonoSingleton::Awake();
    pauseTime = Now();
}

void InAppNotificationCtr::InAppNotification(engine::Action<> InSuccess, engine::Action<> InFail) {
    // Comes first, or a routine of the earlier request could end the new one and call its actions.
    StopRequest();
    clickDateTime = Now();
    clicked = true;
    isBack = false;
    pausedSinceClick_ = false;
    success = std::move(InSuccess);
    fail = std::move(InFail);
    StartCoroutine(RunRequest());
}

void InAppNotificationCtr::OnApplicationPause(bool InPaused) {
    // End clears the flag, so a pause after the outcome changes nothing.
    if (!clicked) return;
    if (InPaused) {
        pauseTime = Now();
        pausedSinceClick_ = true;
    } else {
        isBack = true;
        pauseBackTime = Now();
    }
}

// The flag is shared because this routine and RunRequest can end at different times.
engine::Routine InAppNotificationCtr::Watch(engine::Routine InRequest, std::shared_ptr<bool> InEnded) {
    co_await InRequest;
    *InEnded = true;
}

engine::Routine InAppNotificationCtr::RunRequest() {
    auto ended = std::make_shared<bool>(false);
    requestId_ = StartCoroutine(Watch(NotificationSender::RequestNotificationPermission(), ended));
    const double window = wait_miliSec / 1000.0;
    while (!*ended) {
        // No dialog came up in the window and the request still waits: there is none to wait for.
        if (!pausedSinceClick_ && Now() - clickDateTime >= window) {
            StopCoroutine(requestId_);
            requestId_ = 0;
            OnFail();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    requestId_ = 0;
    OnFinish();
}

void InAppNotificationCtr::OnFinish() {
    // May be negative: a dialog of 5 s leaves 2 - 5 = -3, and WaitForResult then skips its loop.
    const float restTime = static_cast<float>(wait_miliSec / 1000.0 - (Now() - clickDateTime));
    StartCoroutine(WaitForResult(restTime));
}

engine::Routine InAppNotificationCtr::WaitForResult(float InRestTime) {
    // Gives the return from the pause time to be reported even when no rest is left.
    co_await engine::Seconds(0.2f);
    while (InRestTime > 0.0f && !isBack) {
        co_await engine::NextFrame{};
        InRestTime -= engine::Time::deltaTime();
    }
    // A pause of 0.25 s is 250 ms and fails; one of 1.5 s is 1500 ms and succeeds.
    if (isBack && (pauseBackTime - pauseTime) * 1000.0 >= Pause_miliSec)
        OnSuccess();
    else
        OnFail();
}

void InAppNotificationCtr::OnSuccess() {
    End(std::move(success));
}

void InAppNotificationCtr::OnFail() {
    End(std::move(fail));
}

void InAppNotificationCtr::End(engine::Action<> InAction) {
    // Forgotten before the call, so an action that asks again starts from a clean request.
    success = {};
    fail = {};
    clicked = false;
    if (InAction) InAction();
}

void InAppNotificationCtr::StopRequest() {
    // A new tap replaces whatever of an earlier request still runs.
    StopAllCoroutines();
    requestId_ = 0;
}

} // namespace game
