/*
 * Hands out pooled queues of prioritised steps and guards what may be done to them in each status.
 * GetQueue readies a queue with its closing step, Register adds steps and Trigger starts the
 * router, which from then on advances the chain from its frame hook. Queues and nodes live in one
 * shared State reached through Held().
 */
#include "game/framework/core/ActionQueue.h"

#include <deque>

#include "engine/core/SeamImpl.h"
#include "engine/text/Format.h"
#include "game/framework/core/ActionQueueNode.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

// The queues and steps of the run, each kept in chunks that never move, and their pools.
struct ActionQueue::State {
    std::deque<ActionQueue> queues;
    std::deque<ActionQueueNode> nodes;
    ObjectPool<ActionQueue*> queuePool{POOL_CAPACITY_I, [this] { return &queues.emplace_back(); }};
    ObjectPool<ActionQueueNode*> nodePool{ActionQueueNode::POOL_CAPACITY_I, [this] { return &nodes.emplace_back(); }};
};

namespace {

ActionQueue::State& Held() {
    return engine::Seam<ActionQueue::State>::Get();
}

const char* StatusName(QueueStatus status) {
    switch (status) {
    case QueueStatus::New: return "New";
    case QueueStatus::Executing: return "Executing";
    case QueueStatus::Stop: return "Stop";
    }
    return "Unknown";
}

const char* CallbackKind(const engine::Action<>& action) {
    if (!action) return "none";
    return action.Target() != nullptr ? "bound" : "lambda";
}

} // namespace

std::string ActionQueueNode::ToString() const {
    return engine::Format("Priority: {0}, Delegate: {1}, Tag: {2}", Priority, CallbackKind(ExcuteAction), Tag);
}

void ActionQueueNode::Clear() {
    Prev = nullptr;
    Next = nullptr;
    Priority = 0;
    ExcuteAction = {};
    CheckAction = {};
    CompleteAction = {};
    Tag.clear();
}

ActionQueueNode* ActionQueueNode::Get() {
    return Held().nodePool.Get();
}

void ActionQueueNode::Release(ActionQueueNode* node) {
    if (node == nullptr) return;
    // Cleared before pooling, so whatever the callbacks captured is let go now and not held until
    // the node is used again.
    node->Clear();
    Held().nodePool.Release(node);
}

void ActionQueue::Release::operator()(ActionQueue* queue) const {
    queue->Stop();
    queue->router_.Reset(nullptr);
    Held().queuePool.Release(queue);
}

ActionQueue::Handle ActionQueue::GetQueue() {
    ActionQueue* queue = Held().queuePool.Get();
    queue->queueStatus_ = QueueStatus::New;
    queue->router_.Reset(queue);
    // The largest int32 priority keeps this step behind those of lower priority. Its check passes
    // at once, so the chain ends on the frame after InnerStop ran.
    queue->router_.Add(CLOSING_PRIORITY_I, "InnerStop", [queue] { queue->InnerStop(); }, [] { return true; }, {});
    return Handle(queue);
}

void ActionQueue::Register(const engine::Action<>& execute, const engine::Func<bool>& check,
                           const engine::Action<>& complete, int32_t priority, const std::string& tag) {
    if (queueStatus_ == QueueStatus::Stop) {
        LogUtil::LogWarning("Cann't add events to a stopped queue! Tag: " + tag, LogModule::ActionQueue);
        return;
    }
    if (!execute) {
        LogUtil::LogError("Cann't add events whose excute callback method is null!", LogModule::ActionQueue);
        return;
    }
    if (!check) {
        LogUtil::LogWarning("Cann't add events whose check callback method is null!", LogModule::ActionQueue);
        return;
    }
    router_.Add(priority, tag, execute, check, complete);
}

void ActionQueue::Trigger() {
    if (queueStatus_ == QueueStatus::Stop) {
        LogUtil::LogWarning("Cann't trigger a stopped queue!", LogModule::ActionQueue);
        return;
    }
    if (queueStatus_ != QueueStatus::New) return;
    // Set before Start, which runs the head's callback at once: with only the closing step,
    // InnerStop sets Stop during that call, and a later assignment here would overwrite it.
    queueStatus_ = QueueStatus::Executing;
    router_.Start();
}

void ActionQueue::Stop() {
    // The status alone doesn't allow the early return: after InnerStop it reads Stop while the
    // router still holds the closing step and its frame hook, and both must be given back.
    if (queueStatus_ == QueueStatus::Stop && !router_.IsRunning() && router_.Head() == nullptr) return;
    queueStatus_ = QueueStatus::Stop;
    router_.Stop();
}

std::string ActionQueue::ToString() const {
    std::string text = engine::Format("QueueStatus : {0};", StatusName(queueStatus_));
    if (const ActionQueueNode* head = router_.Head()) {
        text += "Router Head : " + head->ToString() + ";";
        text += engine::Format("Head Executing ? {0};", head->CheckAction ? "True" : "False");
    }
    return text;
}

int32_t ActionQueue::ActiveQueueCount() {
    return Held().queuePool.CountActive();
}

int32_t ActionQueue::ActiveNodeCount() {
    return Held().nodePool.CountActive();
}

} // namespace game

HEXISLE_SEAM(game::ActionQueue::State);
