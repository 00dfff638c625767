/*
 * Runs frames: Step advances the clocks, then takes the world and the registered hooks through the
 * phases in a fixed order. Reports are only queued when made and reach components in the platform
 * phase. A delivered quit stops the current frame after that phase and turns later steps into
 * no-ops.
 */
#include "engine/core/Player.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
Player* g_player = nullptr;
}

// The player that was current is remembered and restored by the destructor, so nested players must
// be destroyed in the reverse order of their making.
Player::Player() : previous_(g_player) {
    g_player = this;
    world_ = std::make_unique<World>();
    MainThread::Claim();
}

Player::~Player() {
    // The world goes first: components may still reach systems from OnDestroy. Systems then go in
    // the reverse order of their making.
    world_.reset();
    // A system being destroyed no longer finds itself or those gone before it.
    while (!systems_.empty()) {
        // Held in a local so that its destructor runs at the end of the pass, after its index
        // entry is erased.
        std::unique_ptr<PlayerSystem> last = std::move(systems_.back());
        systems_.pop_back();
        std::erase_if(systemIndex_, [&](const auto& entry) { return entry.second == last.get(); });
    }
    MainThread::Clear();
    g_player = previous_;
}

Player* Player::Current() {
    return g_player;
}

void Player::ReportFocus(bool focused) {
    reports_.push_back({Report::Kind::Focus, focused});
}
void Player::ReportPause(bool paused) {
    reports_.push_back({Report::Kind::Pause, paused});
}
void Player::ReportQuit() {
    reports_.push_back({Report::Kind::Quit, true});
}

void Player::Quit() {
    if (quitDelivered_) return;
    // Set before components are told, so a Quit called from within OnApplicationQuit returns at
    // once.
    quitDelivered_ = true;
    quitRequested_ = true;
    world_->SendQuit();
}

void Player::DeliverReports() {
    std::vector<Report> reports;
    // Reports made by the callbacks below land in the emptied member and wait for the next frame.
    reports.swap(reports_);
    for (const Report& r : reports) {
        switch (r.kind) {
        case Report::Kind::Focus:
            Application::SetFocused(r.value);
            world_->SendFocus(r.value);
            break;
        case Report::Kind::Pause:
            world_->SendPause(r.value);
            break;
        case Report::Kind::Quit:
            Quit();
            break;
        }
    }
}

int32_t Player::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // One counter serves all the phases, so an id alone is enough to remove a hook.
    const int32_t id = nextHookId_++;
    hooks_[static_cast<int32_t>(phase)].push_back(Hook{id, std::move(hook)});
    return id;
}

void Player::RemovePhaseHook(int32_t id) {
    for (auto& list : hooks_) {
        std::erase_if(list, [id](const Hook& h) { return h.id == id; });
    }
}

void Player::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int32_t>(phase)];
    if (list.empty()) return;
    // Hooks may add or remove hooks while they run. The change counts from the next run of the
    // phase, so a hook removed by an earlier one still runs this time.
    const std::vector<Hook> copy = list;
    for (const Hook& h : copy) {
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Frame hook failed: ") + e.what());
        } catch (...) {
            Log::Exception("Frame hook failed");
        }
    }
}

void Player::Step(double realDelta) {
    if (quitDelivered_) return;
    realDelta = std::max(0.0, realDelta);
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    // Cap first, then scale: a 1 s stall with a cap of 1/3 and a scale of 0.5 moves game time by
    // 1/6 s, while the unscaled clocks move by the full second.
    const double capped = std::min(realDelta, static_cast<double>(t.maximumDeltaTime));
    t.deltaTime = static_cast<float>(capped * t.timeScale);
    const double frameEnd = t.time + t.deltaTime;

    phase_ = FramePhase::Platform;
    MainThread::Drain();
    DeliverReports();
    RunHooks(FramePhase::Platform);
    if (quitDelivered_) return;

    phase_ = FramePhase::Fixed;
    // Fixed steps follow scaled time; a frame catches up at most as far as its own capped delta.
    while (t.fixedDeltaTime > 0.0f && t.fixedTime + t.fixedDeltaTime <= frameEnd + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        ++t.fixedStepCount;
        t.inFixedStep = true;
        world_->RunFixedUpdate();
        RunHooks(FramePhase::Fixed);
        world_->ResumeRoutines(World::RoutinePhase::Fixed);
        t.inFixedStep = false;
    }
    // Moved only now, so t.time holds the previous frame's end during the platform and fixed
    // phases.
    t.time = frameEnd;

    phase_ = FramePhase::Update;
    world_->RunStartAndUpdate();
    RunHooks(FramePhase::Update);

    phase_ = FramePhase::Routines;
    world_->ResumeRoutines(World::RoutinePhase::Frame);
    RunHooks(FramePhase::Routines);

    phase_ = FramePhase::Animate;
    RunHooks(FramePhase::Animate);

    phase_ = FramePhase::LateUpdate;
    world_->RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);

    phase_ = FramePhase::Render;
    RunHooks(FramePhase::Render);

    phase_ = FramePhase::EndOfFrame;
    world_->ResumeRoutines(World::RoutinePhase::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);

    phase_ = FramePhase::Destroy;
    world_->ProcessDestroyQueue(t.time);
    RunHooks(FramePhase::Destroy);
}

void Player::StepFrames(int32_t n, double realDelta) {
    for (int32_t i = 0; i < n; ++i)
        Step(realDelta);
}

} // namespace engine
