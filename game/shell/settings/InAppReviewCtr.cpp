/*
 * Runs one in-app review request at a time as a coroutine and answers it through a success or a
 * failure handler. InAppReview stores the handlers and starts RequestRoutine, which asks for a
 * review flow and launches it, polling each operation once a frame. A flow that ends without error
 * goes to Finish, and WaitRoutine then waits for the game to come back from a pause recorded by
 * OnApplicationPause. Succeed and Fail are the two ends of a running request, and both clear
 * clicked so that the next one may start.
 */
#include "game/shell/settings/InAppReviewCtr.h"

#include <exception>
#include <string>

#include "engine/core/Time.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/log/LogUtil.h"
#include "sdk/review/ReviewService.h"

namespace game {

InAppReviewCtr::InAppReviewCtr() = default;
InAppReviewCtr::~InAppReviewCtr() = default;

void InAppReviewCtr::Awake() {
    MonoSingleton<InAppReviewCtr>::Awake();
    pauseTime = engine::DateTime::Now();
}

void InAppReviewCtr::LogError(const std::string& message) {
    LogUtil::LogError("[In App Review] Error " + message, LogModule::Rate);
}

void InAppReviewCtr::LogWarning(const std::string& message) {
    LogUtil::LogWarning("[In App Review] Waning " + message, LogModule::Rate);
}

void InAppReviewCtr::InAppReview(engine::Action<> InSuccess, engine::Action<> InFail) {
    // A second request would take the running one's handlers, which then never answers.
    if (clicked) {
        LogWarning("Awake InAppReview Fail a review is already running");
        if (InFail) InFail();
        return;
    }
    // Times, flags and handlers must be in place before the coroutine starts, because its very
    // first check can already answer through Fail. Clearing isBack and pauseSeen_ keeps a pause of
    // the previous request from counting for this one.
    clickDateTime = engine::DateTime::Now();
    clicked = true;
    isBack = false;
    pauseSeen_ = false;
    success = std::move(InSuccess);
    fail = std::move(InFail);
    StartCoroutine(RequestRoutine());
}

engine::Routine InAppReviewCtr::RequestRoutine() {
    if (engine::NetworkReachability::internetReachability() == engine::NetworkReachabilityKind::NotReachable) {
        Fail();
        co_return;
    }
    try {
        manager_ = sdk::ReviewManager::Create();
    } catch (const std::exception& e) {
        LogError(std::string("Awake InAppReview Exception Fail ") + e.what());
        Fail();
        co_return;
    }
    if (!manager_) {
        LogError("Awake InAppReview Fail ReviewManager null");
        Fail();
        co_return;
    }
    const std::shared_ptr<sdk::ReviewOperation> request = manager_->RequestReviewFlow();
    double t = 0.0;
    while (!request->isDone()) {
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // Looked at again after the frame, so an operation that completes in the same frame as the
        // limit is passed still counts as done.
        if (request->isDone()) break;
        if (t > OPERATION_TIMEOUT_SECONDS) {
            LogWarning("Awake InAppReview Fail requestFlowOperation overtime");
            Fail();
            co_return;
        }
    }
    if (request->Error() != sdk::ReviewErrorCode::NoError) {
        LogWarning("Awake InAppReview Fail RequestReviewFlow" + sdk::ReviewErrorCodeName(request->Error()));
        Fail();
        co_return;
    }
    const std::shared_ptr<sdk::ReviewInfo> info = request->GetResult();
    if (!info) {
        LogWarning("Awake InAppReview Fail PlayReviewInfo null");
        Fail();
        co_return;
    }
    const std::shared_ptr<sdk::ReviewOperation> launch = manager_->LaunchReviewFlow(info);
    // The launch gets its own two seconds, whatever the request used up.
    t = 0.0;
    while (!launch->isDone()) {
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        if (launch->isDone()) break;
        if (t > OPERATION_TIMEOUT_SECONDS) {
            LogWarning("Awake InAppReview Fail launchFlowOperation overtime");
            Fail();
            co_return;
        }
    }
    if (launch->Error() != sdk::ReviewErrorCode::NoError) {
        LogWarning("Awake InAppReview Fail launchFlowOperation " + sdk::ReviewErrorCodeName(launch->Error()));
        Fail();
        co_return;
    }
    Finish();
}

// Turns the time since the click into the rest that WaitRoutine may wait. A flow done after 1000
// ms gets 2.0 - 1000 / 2000 = 1.5 seconds, while one done after 2 ms is under the 8 ms limit and
// fails at once.
void InAppReviewCtr::Finish() {
    const double elapsed = (engine::DateTime::Now() - clickDateTime).TotalMilliseconds();
    if (elapsed < EARLY_FINISH_MILLISECONDS) {
        Fail();
        return;
    }
    StartCoroutine(WaitRoutine(2.0 - elapsed / wait_miliSec));
}

engine::Routine InAppReviewCtr::WaitRoutine(double rest) {
    while (true) {
        if (rest <= 0.0) {
            Fail();
            co_return;
        }
        if (isBack) break;
        co_await engine::NextFrame{};
        rest -= engine::Time::deltaTime();
    }
    // The length of the pause decides: 500 ms away is a success and 300 ms a failure, with exactly
    // 410 ms still counting as success.
    const double paused = (pauseBackTime - pauseTime).TotalMilliseconds();
    if (paused < Pause_miliSec) {
        Fail();
    } else {
        Succeed();
    }
}

void InAppReviewCtr::OnApplicationPause(bool paused) {
    if (!clicked) return;
    if (paused) {
        pauseTime = engine::DateTime::Now();
        pauseSeen_ = true;
        return;
    }
    // A resume without a pause of this request would measure from a pause that came before it.
    if (!pauseSeen_) return;
    isBack = true;
    pauseBackTime = engine::DateTime::Now();
}

// The handler is moved to a local and the state cleared before the call, so a handler that asks
// for another review finds clicked false and its new handlers are not wiped afterwards. Fail keeps
// the same order.
void InAppReviewCtr::Succeed() {
    engine::Action<> handler = std::move(success);
    success = nullptr;
    fail = nullptr;
    clicked = false;
    manager_.reset();
    if (handler) handler();
}

void InAppReviewCtr::Fail() {
    engine::Action<> handler = std::move(fail);
    success = nullptr;
    fail = nullptr;
    clicked = false;
    manager_.reset();
    if (handler) handler();
}

} // namespace game
