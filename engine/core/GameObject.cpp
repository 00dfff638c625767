/*
 * Creates game objects, keeps their active flags and component lists consistent, and finds them by
 * path or tag. Objects are made by the current World, which also runs the enable and disable
 * callbacks that SetActive and Attach ask for. Each object caches two things that changes must
 * refresh: its hierarchy flag and its table of component look-ups.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* world = World::Current();
    if (world == nullptr) throw std::logic_error("GameObject::Create needs a running engine::Player");
    return world->CreateObject(std::move(name), parent);
}

Scene* GameObject::scene() const { return transform_->root()->gameObject()->scene_; }

void GameObject::RefreshActiveInHierarchy() {
    // Below an object whose flag did not change, every flag is still right.
    std::vector<GameObject*> pending{this};
    while (!pending.empty()) {
        GameObject* go = pending.back();
        pending.pop_back();
        const Transform* parent = go->transform_->parent();
        // A parent is handled before its children are queued, so its cached flag is already right
        // here. With a parent switched off, a child whose own flag is on still becomes inactive.
        const bool active = go->activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
        if (active == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = active;
        for (Transform* child : go->transform_->children_) pending.push_back(child->gameObject());
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    World* world = World::Current();
    if (!active) {
        const bool wasActive = activeInHierarchy();
        // Runs before the flags change, so the disable callbacks still see an active object.
        // Activation below goes the other way round: flags first, then callbacks.
        if (wasActive && world != nullptr) world->DeactivateTree(this);
        activeSelf_ = false;
        RefreshActiveInHierarchy();
    } else {
        activeSelf_ = true;
        RefreshActiveInHierarchy();
        // Under an inactive parent only the object's own flag changes, and nothing is enabled.
        if (activeInHierarchy() && world != nullptr) world->ActivateTree(this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Must come before Awake: a remembered null for this type would otherwise hide the new
    // component from look-ups made there.
    ForgetLookups();
    World* world = World::Current();
    if (auto* b = dynamic_cast<Behaviour*>(raw); b != nullptr && world != nullptr) world->RegisterBehaviour(b);
    if (activeInHierarchy() && world != nullptr && transform_ != raw) {
        World::Guard(raw, [&] {
            // Set before the call, so the component counts as awakened even if Awake throws.
            raw->awakened_ = true;
            raw->Awake();
        });
        // Everything is asked again because Awake may have disabled or destroyed the component, or
        // deactivated its object.
        if (auto* b = dynamic_cast<Behaviour*>(raw); b != nullptr && b->enabled() && !b->IsDestroyed() &&
                                                     activeInHierarchy()) {
            world->CallEnable(b);
        }
    }
}

// Puts the new transform in the old one's place in the tree and in the component list. Parent and
// children hold raw pointers to the old transform, so all of them are redirected before it is
// freed.
void GameObject::SwapTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->awakened_ = true;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = old->children_;
    if (old->parent_ != nullptr) {
        for (auto& c : old->parent_->children_)
            if (c == old) c = replacement.get();
    }
    for (Transform* child : replacement->children_) child->parent_ = replacement.get();
    transform_ = replacement.get();
    for (auto& c : components_) {
        if (c.get() == old) {
            // The assignment destroys the old transform, so old must not be read after this.
            // Reusing the slot keeps the component order.
            c = std::move(replacement);
            break;
        }
    }
    ForgetLookups();
    transform_->MarkDirty();
}

GameObject* GameObject::Find(std::string_view path) {
    World* world = World::Current();
    if (world == nullptr || path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    // For "/root/child" the root name is "root" and the rest "child"; without a slash the whole
    // path is the root name.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : world->AllRoots()) {
        if (root->name() != rootName || !root->activeSelf()) continue;
        if (slash == std::string_view::npos) return root;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        // A miss moves on to the next root, since several roots may share a name.
        if (t != nullptr && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Collects every match before taking the first, so it costs as much as the full search.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (world == nullptr) return out;
    for (GameObject* root : world->AllRoots()) {
        // Passing false skips inactive objects together with everything below them.
        root->VisitTree(false, [&](const GameObject& go) {
            if (go.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&go));
            return true;
        });
    }
    return out;
}

} // namespace engine
