/*
 * Keeps delegates in a doubly linked list from the highest priority at the head to the lowest at
 * the tail, with equal priorities in the order they were added. Nodes come from one pool shared by
 * the lists. While linked, a node is owned by its list through raw pointers, so it must be given
 * back exactly once, by Remove or ReleaseAll.
 */
#include "game/framework/core/PriorityDelegateList.h"

#include <utility>

namespace game {
namespace {
PriorityDelegateNode* TakeNode(int32_t priority, const AnyDelegate& handler) {
    // release() hands ownership from the pool's smart pointer to the list.
    PriorityDelegateNode* node = PriorityDelegateList::pool().Get().release();
    node->Initialize(priority, handler);
    return node;
}
// Clears the node and wraps it in a smart pointer again for the pool; the caller must not touch it
// afterwards.
void GiveBack(PriorityDelegateNode* node) {
    node->Clear();
    PriorityDelegateList::pool().Release(std::unique_ptr<PriorityDelegateNode>(node));
}
} // namespace

ObjectPool<std::unique_ptr<PriorityDelegateNode>>& PriorityDelegateList::pool() {
    static ObjectPool<std::unique_ptr<PriorityDelegateNode>> nodes(
        CAPACITY, [] { return std::make_unique<PriorityDelegateNode>(); });
    return nodes;
}

PriorityDelegateList::PriorityDelegateList(int32_t InPriority, const AnyDelegate& InDelegate) {
    Add(InPriority, InDelegate);
}

PriorityDelegateList::~PriorityDelegateList() {
    ReleaseAll();
}

// Leaves the source empty, so its destructor has nothing to give back.
PriorityDelegateList::PriorityDelegateList(PriorityDelegateList&& other) noexcept
    : head_(std::exchange(other.head_, nullptr)), tail_(std::exchange(other.tail_, nullptr)) {}

PriorityDelegateList& PriorityDelegateList::operator=(PriorityDelegateList&& other) noexcept {
    if (this != &other) {
        // The list's own nodes go back first, or overwriting head_ would lose them; the self check
        // keeps the list from emptying itself.
        ReleaseAll();
        head_ = std::exchange(other.head_, nullptr);
        tail_ = std::exchange(other.tail_, nullptr);
    }
    return *this;
}

void PriorityDelegateList::ReleaseAll() {
    while (head_ != nullptr) {
        // Read before the node is cleared and returned.
        PriorityDelegateNode* next = head_->Next;
        GiveBack(head_);
        head_ = next;
    }
    tail_ = nullptr;
}

void PriorityDelegateList::Add(int32_t InPriority, const AnyDelegate& InDelegate) {
    PriorityDelegateNode* node = TakeNode(InPriority, InDelegate);
    if (head_ == nullptr) {
        head_ = tail_ = node;
        return;
    }
    // An equal priority also appends, which keeps the order of adding and avoids the walk.
    if (tail_->Priority() >= InPriority) {
        node->Prev = tail_;
        tail_->Next = node;
        tail_ = node;
        return;
    }
    // The tail is already known to be lower, so the search starts one before it. Adding 5 to 10,
    // 5, 1 stops at the existing 5 and links the new node between it and 1.
    PriorityDelegateNode* after = tail_->Prev;
    while (after != nullptr && after->Priority() < InPriority)
        after = after->Prev;
    if (after == nullptr) {
        node->Next = head_;
        head_->Prev = node;
        head_ = node;
        return;
    }
    node->Prev = after;
    node->Next = after->Next;
    // after lies before the tail, so its Next is not null here; it must be used before the next
    // line replaces it.
    after->Next->Prev = node;
    after->Next = node;
}

bool PriorityDelegateList::Remove(const AnyDelegate& InDelegate) {
    if (head_ == nullptr) return false;
    PriorityDelegateNode* found = nullptr;
    // One call removes at most one entry: the head is tried, then the tail, then the nodes between
    // from the front.
    if (head_->MyDelegate() == InDelegate) {
        found = head_;
    } else if (tail_->MyDelegate() == InDelegate) {
        found = tail_;
    } else {
        for (PriorityDelegateNode* n = head_->Next; n != nullptr; n = n->Next) {
            if (n->MyDelegate() == InDelegate) {
                found = n;
                break;
            }
        }
    }
    if (found == nullptr) return false;
    Unlink(found);
    GiveBack(found);
    return true;
}

// A null neighbour marks an end of the list, so head_ or tail_ moves instead; for a single node
// both become null. The node keeps its own links, so this has to run before GiveBack.
void PriorityDelegateList::Unlink(PriorityDelegateNode* node) {
    if (node->Prev != nullptr)
        node->Prev->Next = node->Next;
    else
        head_ = node->Next;
    if (node->Next != nullptr)
        node->Next->Prev = node->Prev;
    else
        tail_ = node->Prev;
}

} // namespace game
