// A chain of steps run one after another, each until its check passes, in priority order, ending
// with a closing step that marks the queue stopped. Queues come from a pool through an owning
// handle: dropping the handle stops the queue and gives it back, whether it stopped itself or not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "game/framework/core/ActionQueueRouter.h"

namespace game {

enum class QueueStatus : int32_t { New = 0, Executing = 1, Stop = 2 };

class ActionQueue {
public:
    static constexpr int32_t POOL_CAPACITY_I = 32;
    static constexpr int32_t CLOSING_PRIORITY_I = 2147483647;

    // Gives the queue back to the pool, stopped.
    struct Release {
        void operator()(ActionQueue* queue) const;
    };
    using Handle = std::unique_ptr<ActionQueue, Release>;

    // A queue in New with a fresh router and the closing step "InnerStop".
    static Handle GetQueue();

    // Adds a step. Without an execute callback an error line, without a check a warning; on a
    // stopped queue a warning; nothing is added then.
    void Register(const engine::Action<>& execute, const engine::Func<bool>& check,
                  const engine::Action<>& complete = {}, int32_t priority = 0, const std::string& tag = {});
    // Starts a queue in New; any other status is left alone (a stopped one with a warning).
    void Trigger();
    bool IsExecuting() const { return queueStatus_ == QueueStatus::Executing; }
    QueueStatus queueStatus() const { return queueStatus_; }
    // Stops the router at once (the running step's complete callback never runs). Safe twice.
    void Stop();
    // "QueueStatus : {0};" and, while the router has a head, "Router Head : ...;" and
    // "Head Executing ? {0};" (whether the head has a check).
    std::string ToString() const;

    // Queues and steps out of the pool now, for tests and leak checks.
    static int32_t ActiveQueueCount();
    static int32_t ActiveNodeCount();

    struct State;

private:
    friend class ActionQueueRouter;
    friend struct State;
    void InnerStop() { queueStatus_ = QueueStatus::Stop; }
    void MarkStopped() { queueStatus_ = QueueStatus::Stop; }

    QueueStatus queueStatus_ = QueueStatus::New;
    ActionQueueRouter router_;
};

} // namespace game
