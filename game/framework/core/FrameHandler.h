// Frame hooks: small pooled objects through which a client is called every frame, every N frames,
// every T seconds of scaled game time, and in the late pass. MonoUtil drives them; joins and leaves
// are collected and applied at the start of the next per-frame pass, so the loop never changes
// while it is walked. The loop's state belongs to the running player.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

class FrameHandlerLoop;
class MonoUtil;

class FrameHandler {
public:
    // A hook from the pool: a released one, or a new one with the defaults.
    static FrameHandler* Get();
    // Back to the defaults, out of the loop, into the pool. The caller no longer uses it.
    void Release();

    void RegisterUpdateAction(const engine::Action<>& InAction);
    void UnregisterUpdateAction();
    // The counter is not reset: a new interval counts from where the old one was.
    void RegisterUpdateFrameIntervalAction(int32_t InDeltaFrame, const engine::Action<>& InAction);
    void UnregisterUpdateFrameIntervalAction();
    void RegisterUpdateTimeIntervalAction(float InDeltaSeconds, const engine::Action<>& InAction);
    void UnregisterUpdateTimeIntervalAction();
    void RegisterLaterUpdateAction(const engine::Action<>& InAction);
    void UnregisterLaterUpdateAction();

    bool DoUpdate() const { return (kinds_ & kUpdate) != 0; }
    bool DoFrameIntervalUpdate() const { return (kinds_ & kFrameInterval) != 0; }
    bool DoTimeIntervalUpdate() const { return (kinds_ & kTimeInterval) != 0; }
    bool DoLaterUpdate() const { return (kinds_ & kLaterUpdate) != 0; }

    float deltaTime() const { return deltaTime_; }
    float curTime() const { return curTime_; }
    int32_t deltaFrame() const { return deltaFrame_; }
    int32_t curFrame() const { return curFrame_; }
    bool registed() const { return registed_; }

    static constexpr int32_t POOL_CAPACITY = 256;

private:
    friend class FrameHandlerLoop;
    struct Made {};

public:
    // Hooks are made by their loop only (the key type is private).
    FrameHandler(Made, FrameHandlerLoop& loop) : loop_(&loop) {}
    FrameHandler(const FrameHandler&) = delete;
    FrameHandler& operator=(const FrameHandler&) = delete;

private:
    void Join();
    void LeaveIfIdle();
    void RunFrame(float deltaSeconds);
    void RunLate();

    enum Kind : uint8_t { kUpdate = 1, kFrameInterval = 2, kTimeInterval = 4, kLaterUpdate = 8 };
    void Set(engine::Action<>& slot, Kind kind, const engine::Action<>& action);

    // What a pass reads of every hook comes first, so a pass over many hooks touches little memory.
    uint8_t kinds_ = 0; // which callbacks are set
    bool registed_ = false;
    bool inAddList_ = false;
    bool inRemoveList_ = false;
    int32_t deltaFrame_ = 1;
    int32_t curFrame_ = 0;
    float deltaTime_ = 0.1f;
    float curTime_ = 0.0f;
    uint32_t releases_ = 0;
    int32_t loopIndex_ = -1; // the hook's place in the loop, -1 when out of it
    FrameHandlerLoop* loop_;
    engine::Action<> updateAction;
    engine::Action<> frameIntervalAction;
    engine::Action<> timeIntervalAction;
    engine::Action<> laterUpdateAction;
};

// The shared state of all hooks of one player: the loop in joining order, the hooks waiting to
// join or leave, and the pool.
class FrameHandlerLoop : public engine::PlayerSystem {
public:
    explicit FrameHandlerLoop(engine::Player& player);
    ~FrameHandlerLoop() override;

    static FrameHandlerLoop& Current();

    ObjectPool<FrameHandler*>& pool() { return pool_; }
    int32_t LoopCount() const { return loopCount_; }
    bool inited() const { return static_cast<bool>(host_); }

private:
    friend class FrameHandler;
    void AskToJoin(FrameHandler* hook);
    void AskToLeave(FrameHandler* hook);
    void Update();
    void LateUpdate();
    void Append(FrameHandler* hook);
    void Unlink(FrameHandler* hook);

    void Compact();
    // Calls a hook's callback in place. The callback may replace its own slot: the new value is
    // kept aside and put in once the call has returned, so the running callback stays intact.
    void Call(engine::Action<>& slot);
    void Assign(engine::Action<>& slot, const engine::Action<>& action);

    // A hook's place in the loop, with a copy of which callbacks it has set: a pass skips the
    // hooks it has nothing to run for without reading them.
    struct Entry {
        FrameHandler* hook;
        uint8_t kinds;
    };
    // The hook's kinds into its entry, when it has one.
    void KindsChanged(const FrameHandler& hook);

    // Hooks live in chunks, so walking the loop reads memory mostly in order.
    std::deque<FrameHandler> hooks_;
    ObjectPool<FrameHandler*> pool_;
    engine::Ref<MonoUtil> host_;
    // The loop in joining order; a hook that left leaves a hole until the next compaction.
    std::vector<Entry> loop_;
    int32_t loopCount_ = 0;
    engine::Action<>* runningSlot_ = nullptr;
    engine::Action<> pending_;
    bool hasPending_ = false;
    std::vector<FrameHandler*> addList_;
    std::vector<FrameHandler*> removeList_;
};

} // namespace game
