// Frame hooks: small pooled objects through which a client is called every frame, every N frames,
// every T seconds of scaled game time, and in the late pass. MonoUtil drives them; joins and leaves
// are collected and applied at the start of the next per-frame pass, so the loop never changes
// while it is walked. The loop's state belongs to the running player.
#pragma once

#include <cstdint>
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

    bool DoUpdate() const { return static_cast<bool>(updateAction); }
    bool DoFrameIntervalUpdate() const { return static_cast<bool>(frameIntervalAction); }
    bool DoTimeIntervalUpdate() const { return static_cast<bool>(timeIntervalAction); }
    bool DoLaterUpdate() const { return static_cast<bool>(laterUpdateAction); }

    float deltaTime() const { return deltaTime_; }
    float curTime() const { return curTime_; }
    int32_t deltaFrame() const { return deltaFrame_; }
    int32_t curFrame() const { return curFrame_; }
    bool registed() const { return registed_; }

    static constexpr int32_t POOL_CAPACITY = 256;

private:
    friend class FrameHandlerLoop;
    explicit FrameHandler(FrameHandlerLoop& loop) : loop_(&loop) {}
    void Join();
    void LeaveIfIdle();
    void RunFrame(float deltaSeconds);
    void RunLate();

    FrameHandlerLoop* loop_;
    float deltaTime_ = 0.1f;
    float curTime_ = 0.0f;
    int32_t deltaFrame_ = 1;
    int32_t curFrame_ = 0;
    engine::Action<> updateAction;
    engine::Action<> frameIntervalAction;
    engine::Action<> timeIntervalAction;
    engine::Action<> laterUpdateAction;
    bool registed_ = false;
    // Loop bookkeeping: the hook's place in the loop and in the two waiting sets.
    FrameHandler* prev_ = nullptr;
    FrameHandler* next_ = nullptr;
    bool inLoop_ = false;
    bool inAddList_ = false;
    bool inRemoveList_ = false;
    uint32_t releases_ = 0;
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

    std::vector<std::unique_ptr<FrameHandler>> all_;
    ObjectPool<FrameHandler*> pool_;
    engine::Ref<MonoUtil> host_;
    FrameHandler* head_ = nullptr;
    FrameHandler* tail_ = nullptr;
    int32_t loopCount_ = 0;
    std::vector<FrameHandler*> addList_;
    std::vector<FrameHandler*> removeList_;
};

} // namespace game
