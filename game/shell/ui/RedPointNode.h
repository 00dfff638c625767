// The badge (red point) tree: every node has a count; a leaf's count is set by the feature that
// owns it, an inner node's count is the sum of its children's, and a change climbs to the root.
// Listeners per node hear the new count and, apart, the change between no badge and a badge.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace game {

class RedPointNode {
public:
    using NumCallback = std::function<void(int32_t)>;
    using StateCallback = std::function<void(bool)>;

    explicit RedPointNode(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    int32_t Num() const { return num_; }
    RedPointNode* Parent() const { return parent_; }
    const std::set<RedPointNode*>* Childs() const { return childs_.get(); }
    void AddChild(RedPointNode* child);

    void SetRedPointNum(int32_t n);
    void ChangeRedPointNum(int32_t delta);
    void ClearRedPointNum();
    void UpdateRedPointNum();
    void RegistAction(NumCallback callback) { onPointNumChanged = std::move(callback); }
    void RegistAction(StateCallback callback) { onStateChanged = std::move(callback); }
    void RemoveNumAction() { onPointNumChanged = nullptr; }
    void RemoveStateAction() { onStateChanged = nullptr; }
    void ClearAction();

private:
    bool HasChildren() const { return childs_ && !childs_->empty(); }
    // Brings the parent up to date, then tells this node's listeners.
    void Changed(int32_t oldNum);
    void ClearBelow();

    std::string name_;
    int32_t num_ = 0;
    RedPointNode* parent_ = nullptr;
    std::unique_ptr<std::set<RedPointNode*>> childs_;
    NumCallback onPointNumChanged;
    StateCallback onStateChanged;
};

} // namespace game
