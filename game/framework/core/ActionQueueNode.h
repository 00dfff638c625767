// One step of an action queue: started by its execute callback, done once its check passes (asked
// once per frame), then its complete callback. Steps link to their neighbours and come from a pool.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Action.h"

namespace game {

struct ActionQueueNode {
    static constexpr int32_t POOL_CAPACITY_I = 8;

    ActionQueueNode* Prev = nullptr;
    ActionQueueNode* Next = nullptr;
    int32_t Priority = 0;
    engine::Action<> ExcuteAction;
    engine::Func<bool> CheckAction;
    engine::Action<> CompleteAction;
    std::string Tag;

    // "Priority: {0}, Delegate: {1}, Tag: {2}"; a callback has no name here, so the delegate reads
    // "bound" (made for an object's method) or "lambda".
    std::string ToString() const;
    // Back to a fresh step: no neighbours, no callbacks.
    void Clear();

    // A step from the pool, and a step given back to it.
    static ActionQueueNode* Get();
    static void Release(ActionQueueNode* node);
};

} // namespace game
