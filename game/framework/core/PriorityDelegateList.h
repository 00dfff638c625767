// The handlers of one event key, highest priority first and equal priorities in the order they
// registered. Its nodes come from one pool shared by every list of every hub.
#pragma once

#include <cstdint>
#include <memory>

#include "game/framework/core/PriorityDelegateNode.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

class PriorityDelegateList {
public:
    static constexpr int32_t CAPACITY = 1024;

    PriorityDelegateList(int32_t InPriority, const AnyDelegate& InDelegate);
    ~PriorityDelegateList();
    PriorityDelegateList(PriorityDelegateList&& other) noexcept;
    PriorityDelegateList& operator=(PriorityDelegateList&& other) noexcept;
    PriorityDelegateList(const PriorityDelegateList&) = delete;
    PriorityDelegateList& operator=(const PriorityDelegateList&) = delete;

    // A new node goes after every node of at least its priority.
    void Add(int32_t InPriority, const AnyDelegate& InDelegate);
    // Removes one node equal to the handler: the head, else the tail, else the first from the
    // second node on. False when there is none.
    bool Remove(const AnyDelegate& InDelegate);
    PriorityDelegateNode* Head() const { return head_; }
    bool Empty() const { return head_ == nullptr; }

    static ObjectPool<std::unique_ptr<PriorityDelegateNode>>& pool();

private:
    void Unlink(PriorityDelegateNode* node);
    void ReleaseAll();

    PriorityDelegateNode* head_ = nullptr;
    PriorityDelegateNode* tail_ = nullptr;
};

} // namespace game
