/*
 * Keeps each inner count equal to the sum of its direct children. A leaf change runs through
 * Changed, which asks the parent to sum again, and so on upwards until a sum stays the same or the
 * root is reached. Clearing goes the other way, down to the leaves, and climbs once at the end.
 */
#include "game/shell/ui/RedPointNode.h"

#include "game/framework/log/LogUtil.h"

namespace game {
namespace {
constexpr LogModule kTag = LogModule::RedpointModule;
}

void RedPointNode::AddChild(RedPointNode* child) {
    if (!childs_) childs_ = std::make_unique<std::set<RedPointNode*>>();
    childs_->insert(child);
    child->parent_ = this;
}

void RedPointNode::Changed(int32_t oldNum) {
    // The parent goes first, so ancestors' listeners fire before this node's, and a listener here
    // already reads the new sums above it.
    if (parent_ != nullptr) parent_->UpdateRedPointNum();
    if (onPointNumChanged) onPointNumChanged(num_);
    // Fires on crossing zero alone: 0 to 2 gives true, 2 to 5 nothing, 5 to 0 false.
    if ((num_ > 0) != (oldNum > 0) && onStateChanged) onStateChanged(num_ > 0);
}

void RedPointNode::SetRedPointNum(int32_t n) {
    if (HasChildren()) {
        LogUtil::LogError("Only the last node of the redpoint tree can call this func", kTag);
        return;
    }
    if (n < 0) {
        LogUtil::LogWarning("Incorrect redpoint node value.", kTag);
        n = 0;
    }
    if (n == num_) return;
    const int32_t old = num_;
    num_ = n;
    Changed(old);
}

void RedPointNode::ChangeRedPointNum(int32_t delta) {
    if (HasChildren()) {
        LogUtil::LogError("Only the last node of the redpoint tree can call this func", kTag);
        return;
    }
    if (delta == 0) return;
    const int32_t old = num_;
    num_ += delta;
    if (num_ < 0) {
        num_ = 0;
        LogUtil::LogWarning("Incorrect redpoint node value.", kTag);
    }
    Changed(old);
}

void RedPointNode::UpdateRedPointNum() {
    const int32_t old = num_;
    if (!HasChildren()) {
        LogUtil::LogError("The last node of redpoint tree can't call this func", kTag);
        num_ = 0;
    } else {
        int32_t sum = 0;
        for (const RedPointNode* child : *childs_) sum += child->num_;
        num_ = sum;
    }
    if (num_ == old) return;
    Changed(old);
}

// Sets the counts directly instead of through Changed, so the nodes above are not summed again for
// each cleared leaf.
void RedPointNode::ClearBelow() {
    if (childs_)
        for (RedPointNode* child : *childs_) child->ClearBelow();
    if (num_ == 0) return;
    num_ = 0;
    if (onPointNumChanged) onPointNumChanged(0);
    if (onStateChanged) onStateChanged(false);
}

void RedPointNode::ClearRedPointNum() {
    ClearBelow();
    if (parent_ != nullptr) parent_->UpdateRedPointNum();
}

void RedPointNode::ClearAction() {
    onPointNumChanged = nullptr;
    onStateChanged = nullptr;
}

} // namespace game
