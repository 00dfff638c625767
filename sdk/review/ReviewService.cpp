/*
 * Plays an in-app review service whose answers come from a configuration. Each request or launch
 * becomes an operation that holds its outcome back until its frames have run down. One phase hook
 * on the current player drives all running operations and the delayed resume of the application,
 * and it is removed once neither is left. The configuration, the call record and the running list
 * are shared by all managers, since a manager object holds nothing itself.
 */
#include "sdk/review/ReviewService.h"

#include <stdexcept>

#include "engine/core/Player.h"
#include "engine/core/SeamImpl.h"

namespace sdk {

struct ReviewManager::State {
    ReviewServiceConfig config;
    std::vector<std::string> calls;
    // Goes up only when a request produces an info, and before use, so the first info is 1 and a 0
    // in the call record means that none was passed.
    int32_t serial = 0;
    // The operations still running, ticked once a frame while any is left.
    std::vector<std::shared_ptr<ReviewOperation>> running;
    // The player that carries the hook, null while none is set; hookId has a meaning only together
    // with it.
    engine::Player* hookPlayer = nullptr;
    int32_t hookId = 0;
    // A launch reported a pause: the unscaled time at which it reports the resume.
    std::optional<double> resumeAt;
};

namespace {

ReviewManager::State& Held() {
    return engine::Seam<ReviewManager::State>::Get();
}

// The hook is removed only if its player is still the current one; otherwise the pointer may be
// stale, and just the two fields are cleared. Tick calls this from inside the hook, so the hook is
// removed while it runs.
void StopTicking(ReviewManager::State& s) {
    if (s.hookPlayer != nullptr && s.hookPlayer == engine::Player::Current()) s.hookPlayer->RemovePhaseHook(s.hookId);
    s.hookPlayer = nullptr;
    s.hookId = 0;
}

} // namespace

std::string ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ServiceNotAvailable: return "ServiceNotAvailable";
    case ReviewErrorCode::NetworkError: return "NetworkError";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enum, which is given as its number: 7 becomes "7".
    return std::to_string(static_cast<int32_t>(code));
}

ReviewManager::ReviewManager() = default;
ReviewManager::~ReviewManager() = default;

// The call is recorded before it can fail, and a configured error text wins over createGivesNull.
std::unique_ptr<ReviewManager> ReviewManager::Create() {
    State& s = Held();
    s.calls.push_back("Create()");
    if (s.config.createError) throw std::runtime_error(*s.config.createError);
    if (s.config.createGivesNull) return nullptr;
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<ReviewManager>(new ReviewManager());
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    State& s = Held();
    s.calls.push_back("RequestReviewFlow()");
    std::shared_ptr<ReviewInfo> info;
    if (s.config.requestError == ReviewErrorCode::NoError && s.config.requestGivesInfo)
        info = std::make_shared<ReviewInfo>(ReviewInfo{++s.serial});
    // The info already exists here, but the caller sees it only once the operation is finished.
    return Start(s.config.requestFrames, s.config.requestError, std::move(info));
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) {
    State& s = Held();
    s.calls.push_back("LaunchReviewFlow(" + std::to_string(info ? info->serial : 0) + ")");
    // The sheet covers the game: the application is paused until the player leaves the sheet.
    if (s.config.pauseSeconds) {
        if (engine::Player* player = engine::Player::Current()) {
            player->ReportPause(true);
            // The resume hangs on time, not on the operation's frames: a launch at 10.0 s with
            // pauseSeconds = 3 is due at 13.0 s, even if the operation is done after two frames.
            s.resumeAt = player->time().unscaledTime + *s.config.pauseSeconds;
        }
    }
    return Start(s.config.launchFrames, s.config.launchError, nullptr);
}

std::shared_ptr<ReviewOperation> ReviewManager::Start(int32_t frames, ReviewErrorCode error,
                                                      std::shared_ptr<ReviewInfo> result) {
    auto op = std::make_shared<ReviewOperation>();
    op->framesLeft_ = frames;
    op->finalError_ = error;
    op->finalResult_ = std::move(result);
    // Zero frames means the operation is done before the caller gets it, and it never enters the
    // running list.
    if (frames == 0) {
        Finish(*op);
        return op;
    }
    State& s = Held();
    s.running.push_back(op);
    engine::Player* player = engine::Player::Current();
    // One hook serves all operations, so a second one started meanwhile adds none. Without a
    // current player the operation just waits in the list.
    if (s.hookPlayer == nullptr && player != nullptr) {
        s.hookPlayer = player;
        s.hookId = player->AddPhaseHook(engine::FramePhase::Platform, [] { Tick(); });
    }
    return op;
}

// Until this runs, Error() reads NoError and GetResult() is null, so callers must check isDone()
// before trusting either.
void ReviewManager::Finish(ReviewOperation& op) {
    op.done_ = true;
    op.error_ = op.finalError_;
    op.result_ = op.finalResult_;
}

void ReviewManager::Tick() {
    State& s = Held();
    engine::Player* player = engine::Player::Current();
    if (s.resumeAt && player != nullptr && player->time().unscaledTime >= *s.resumeAt) {
        s.resumeAt.reset();
        player->ReportPause(false);
    }
    // A copy: finishing may start nothing, but the list must not change under the walk.
    const std::vector<std::shared_ptr<ReviewOperation>> running = s.running;
    for (const auto& op : running) {
        // A count of 2 drops to 1 on the first tick and finishes on the second. A negative count
        // fails the first test, is never lowered, and so keeps its operation, and with it the
        // hook, in place.
        if (op->framesLeft_ > 0 && --op->framesLeft_ == 0) Finish(*op);
    }
    std::erase_if(s.running, [](const std::shared_ptr<ReviewOperation>& op) { return op->done_; });
    if (s.running.empty() && !s.resumeAt) StopTicking(s);
}

// Refers to the live configuration, so a later SetConfig shows through a reference that was kept.
const ReviewServiceConfig& ReviewManager::Config() {
    return Held().config;
}

// Applies to later calls only: a running operation took its frame count and outcome when it
// started.
void ReviewManager::SetConfig(ReviewServiceConfig config) {
    Held().config = std::move(config);
}

std::vector<std::string> ReviewManager::Calls() {
    return Held().calls;
}

} // namespace sdk

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(sdk::ReviewManager::State);
