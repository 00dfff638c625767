#include "game/framework/core/ActionQueueRouter.h"

#include "game/framework/core/ActionQueue.h"
#include "game/framework/core/ActionQueueNode.h"
#include "game/framework/core/FrameHandler.h"

namespace game {

ActionQueueRouter::~ActionQueueRouter() {
    // A router dies with its pool at the end of a run; its frame hook belongs to that run's player.
    hook_ = nullptr;
}

void ActionQueueRouter::Reset(ActionQueue* owner) {
    Stop();
    actionQueue_ = owner;
}

void ActionQueueRouter::InsertAfter(ActionQueueNode* at, ActionQueueNode* node) {
    node->Prev = at;
    node->Next = at->Next;
    if (at->Next != nullptr) at->Next->Prev = node;
    at->Next = node;
    if (tail_ == at) tail_ = node;
}

void ActionQueueRouter::Add(int32_t priority, const std::string& tag, const engine::Action<>& execute,
                            const engine::Func<bool>& check, const engine::Action<>& complete) {
    ActionQueueNode* node = ActionQueueNode::Get();
    node->Priority = priority;
    node->Tag = tag;
    node->ExcuteAction = execute;
    node->CheckAction = check;
    node->CompleteAction = complete;
    if (head_ == nullptr) {
        head_ = tail_ = node;
        return;
    }
    if (priority >= tail_->Priority) {
        InsertAfter(tail_, node);
        return;
    }
    ActionQueueNode* at = tail_;
    while (at != nullptr && at->Priority > priority)
        at = at->Prev;
    // The running step has begun: a step of lower priority still comes after it.
    if (IsRunning() && at == nullptr) at = head_;
    if (at == nullptr) {
        node->Next = head_;
        head_->Prev = node;
        head_ = node;
        return;
    }
    InsertAfter(at, node);
}

void ActionQueueRouter::Start() {
    if (head_ == nullptr || IsRunning()) return;
    hook_ = FrameHandler::Get();
    hook_->RegisterUpdateAction(engine::Action<>::Bind<&ActionQueueRouter::Next>(this));
    const engine::Action<> execute = head_->ExcuteAction;
    execute();
}

void ActionQueueRouter::Next() {
    if (head_ == nullptr || !IsRunning()) return;
    const uint32_t run = run_;
    // Called through copies: a callback may give its own step back to the pool.
    const engine::Func<bool> check = head_->CheckAction;
    if (!check()) return;
    // Every callback may stop the chain (or give its queue back): nothing is touched after that.
    if (run_ != run) return;
    if (head_->CompleteAction) {
        const engine::Action<> complete = head_->CompleteAction;
        complete();
        if (run_ != run) return;
    }
    if (head_->Next == nullptr) {
        Stop();
        return;
    }
    ActionQueueNode* done = head_;
    head_ = done->Next;
    head_->Prev = nullptr;
    ActionQueueNode::Release(done);
    const engine::Action<> execute = head_->ExcuteAction;
    execute();
}

void ActionQueueRouter::Stop() {
    ++run_;
    if (hook_ != nullptr) {
        FrameHandler* hook = hook_;
        hook_ = nullptr;
        hook->Release();
        if (actionQueue_ != nullptr) actionQueue_->MarkStopped();
    }
    for (ActionQueueNode* node = tail_; node != nullptr;) {
        ActionQueueNode* prev = node->Prev;
        ActionQueueNode::Release(node);
        node = prev;
    }
    head_ = tail_ = nullptr;
}

} // namespace game
