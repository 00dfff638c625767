// One registration of an event hub: a handler with its priority, linked to its neighbours in the
// key's list. Nodes are pooled and shared by every hub.
#pragma once

#include <cstdint>
#include <string>

#include "game/framework/core/AnyDelegate.h"

namespace game {

class PriorityDelegateNode {
public:
    PriorityDelegateNode* Prev = nullptr;
    PriorityDelegateNode* Next = nullptr;

    int32_t Priority() const { return priority_; }
    const AnyDelegate& MyDelegate() const { return myDelegate_; }

    void Initialize(int32_t InPriority, const AnyDelegate& InDelegate) {
        priority_ = InPriority;
        myDelegate_ = InDelegate;
    }
    void Clear() {
        Next = nullptr;
        Prev = nullptr;
        myDelegate_.Reset();
    }
    // Handlers carry no function names here, so the delegate part stays empty.
    virtual std::string ToString() const { return "Priority: " + std::to_string(priority_) + ", Delegate: "; }
    virtual ~PriorityDelegateNode() = default;

private:
    int32_t priority_ = 0;
    AnyDelegate myDelegate_;
};

} // namespace game
