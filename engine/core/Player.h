// The player: owns the world and runs one frame in a fixed phase order. The desktop loop calls Step
// with the real elapsed time; tests call it with a fake clock and never wait.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The phases of one frame, in order.
enum class FramePhase : int32_t {
    Platform = 0,   // window, input, focus, pause and quit reports; queued main-thread work
    Fixed = 1,      // FixedUpdate as many times as the fixed step needs to catch up
    Update = 2,     // Start for new components, then Update
    Routines = 3,   // routines waiting for a frame or for time
    Animate = 4,    // animators, particle systems, tweens
    LateUpdate = 5, // LateUpdate
    Render = 6,     // cameras by depth, then UI canvases
    EndOfFrame = 7, // routines waiting for the end of the frame
    Destroy = 8,    // objects marked during the frame are destroyed
    Count = 9
};

// An engine service that ticks in some phases (renderer, tweens, animators, input). Created on
// first use through Player::System<T>() and destroyed with the player, after the world.
class PlayerSystem {
public:
    virtual ~PlayerSystem() = default;
};

class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player* Current();

    // Runs one frame; realDelta is the real time since the previous frame in seconds.
    void Step(double realDelta);
    // Runs n frames of equal length.
    void StepFrames(int32_t n, double realDelta = 1.0 / 60.0);

    World& world() { return *world_; }
    TimeState& time() { return time_; }
    FramePhase phase() const { return phase_; }

    // Life-cycle reports, delivered in the platform phase of the next frame (or at once with Now).
    void ReportFocus(bool focused);
    void ReportPause(bool paused);
    void ReportQuit();
    bool quitRequested() const { return quitRequested_; }
    // Quit: OnApplicationQuit to every component, then the whole world is torn down.
    void Quit();

    // Work run in a phase of every frame, after the engine's own work of that phase, in the order added.
    int32_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int32_t id);

    template <class T> T& System() {
        if (T* found = FindSystem<T>()) return *found;
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        systemIndex_.emplace(std::type_index(typeid(T)), &ref);
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T> T* FindSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    void RunPhase(FramePhase phase);
    void RunHooks(FramePhase phase);
    void DeliverReports();

    TimeState time_;
    std::unique_ptr<World> world_;
    FramePhase phase_ = FramePhase::Destroy;
    struct Hook {
        int32_t id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[static_cast<int32_t>(FramePhase::Count)];
    int32_t nextHookId_ = 1;
    struct Report {
        enum class Kind { Focus, Pause, Quit } kind;
        bool value;
    };
    std::vector<Report> reports_;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    // Owned in the order they were made; the index finds them by type.
    std::vector<std::unique_ptr<PlayerSystem>> systems_;
    std::unordered_map<std::type_index, PlayerSystem*> systemIndex_;
    Player* previous_ = nullptr;
};

} // namespace engine
