// The chain of steps of one action queue, ordered by priority (lowest first, equal ones in the
// order added), and the frame hook that asks the running step's check once per frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"

namespace game {

class ActionQueue;
class FrameHandler;
struct ActionQueueNode;

class ActionQueueRouter {
public:
    ActionQueueRouter() = default;
    ~ActionQueueRouter();
    ActionQueueRouter(const ActionQueueRouter&) = delete;
    ActionQueueRouter& operator=(const ActionQueueRouter&) = delete;

    // The router of the queue, with an empty chain.
    void Reset(ActionQueue* owner);

    const ActionQueueNode* Head() const { return head_; }
    bool IsRunning() const { return hook_ != nullptr; }
    // A running chain never puts a step before the one that runs: such a step goes right after it.
    void Add(int32_t priority, const std::string& tag, const engine::Action<>& execute,
             const engine::Func<bool>& check, const engine::Action<>& complete);
    // Hooks to the frame and runs the head's execute callback; nothing on an empty chain.
    void Start();
    // The per-frame step.
    void Next();
    // Gives the hook back, marks the owner stopped when it ran, and empties the chain. Safe twice.
    void Stop();

private:
    void InsertAfter(ActionQueueNode* at, ActionQueueNode* node);

    ActionQueue* actionQueue_ = nullptr;
    ActionQueueNode* head_ = nullptr;
    ActionQueueNode* tail_ = nullptr;
    FrameHandler* hook_ = nullptr;
    // Changes on every stop, so a step that stopped the chain from its callback is seen.
    uint32_t run_ = 0;
};

} // namespace game
