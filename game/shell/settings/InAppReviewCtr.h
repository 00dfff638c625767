// Drives the platform's in-app review: asks for a review flow, launches it, and then judges
// success by whether the game was paused, and long enough, while the review sheet was up (the
// service itself never says whether the player rated). Exactly one of the two handlers answers
// each request; a request made while one runs fails at once through its own handler.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/system/DateTime.h"
#include "game/framework/core/BindGameObjAttribute.h"
#include "game/framework/core/MonoSingleton.h"

namespace sdk {
class ReviewManager;
}

namespace game {

class InAppReviewCtr : public MonoSingleton<InAppReviewCtr> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"InAppReviewItem"};
    using BindGameObjClass = InAppReviewCtr;
    static constexpr int32_t wait_miliSec = 2000;
    static constexpr int32_t Pause_miliSec = 410;
    // Either service operation may take this long.
    static constexpr double OPERATION_TIMEOUT_SECONDS = 2.0;
    // A flow that ends sooner than this after the request was never shown.
    static constexpr double EARLY_FINISH_MILLISECONDS = 8.0;

    InAppReviewCtr();
    ~InAppReviewCtr() override;

    void InAppReview(engine::Action<> InSuccess, engine::Action<> InFail);

    // A request is running.
    bool clicked = false;
    // The game came back from a pause seen during the running request.
    bool isBack = false;
    engine::DateTime clickDateTime;
    engine::DateTime pauseTime;
    engine::DateTime pauseBackTime;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    const char* TypeName() const override { return "InAppReviewCtr"; }

private:
    engine::Routine RequestRoutine();
    engine::Routine WaitRoutine(double rest);
    void Finish();
    void Succeed();
    void Fail();
    static void LogError(const std::string& message);
    static void LogWarning(const std::string& message);

    engine::Action<> success;
    engine::Action<> fail;
    bool pauseSeen_ = false;
    std::unique_ptr<sdk::ReviewManager> manager_;
};

} // namespace game
