// Game objects: name, tag, layer, active flags, a transform and a list of components; the place
// components are added, looked up and found, and objects found by path or type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new root object in the active scene, or a child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept by every change of an active flag or a parent, so the frame's many asks cost no walk.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... A> T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Replaces the plain transform by a derived one (a RectTransform), keeping parent, children and
    // local values.
    template <class T> T* ReplaceTransform() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        SwapTransform(std::move(t));
        return raw;
    }

    // Answered from a per-object table by type, filled on the first look-up of each type and
    // emptied when a component is added, replaced or dies: no scan on the frame's hot paths.
    template <class T> T* GetComponent() const { return static_cast<T*>(Lookup<T>().first); }
    template <class T> std::vector<T*> GetComponents() const {
        const TypeLookup& found = Lookup<T>();
        if (found.count == 0) return {};
        if (found.count == 1) return {static_cast<T*>(found.first)};
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <class T> bool HasComponent() const { return Lookup<T>().count > 0; }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            if (found == nullptr) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (Transform* t = transform_; t != nullptr; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // An active object by path "root/child/grandchild" from a root of a loaded scene.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> replacement);
    // Sets the cached hierarchy flag of this object and its descendants from the active flags.
    void RefreshActiveInHierarchy();
    // Called whenever the component list or a component's life changes.
    void ForgetLookups() const { lookups_.clear(); }

    // One address per type, the same in every translation unit.
    template <class T> static const void* TypeKey() {
        static constexpr char key = 0;
        return &key;
    }
    struct TypeLookup {
        const void* key;
        void* first; // the first live component of the type, already cast to it
        uint32_t count;
    };
    template <class T> const TypeLookup& Lookup() const {
        const void* key = TypeKey<T>();
        for (const TypeLookup& l : lookups_)
            if (l.key == key) return l;
        TypeLookup made{key, nullptr, 0};
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (made.count++ == 0) made.first = t;
            }
        }
        return lookups_.emplace_back(made);
    }
    // Calls visit(go) on this object and its descendants, depth first; visit returns false to stop.
    template <class F> bool VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (Transform* child : transform_->children()) {
            if (!child->gameObject()->VisitTree(includeInactive, visit)) return false;
        }
        return true;
    }

    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeLookup> lookups_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr; // accurate on roots; scene() asks the root
    size_t worldIndex_ = 0;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }

// The first live component of type T on any object of the loaded scenes.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace engine

#include "engine/core/World.h"

namespace engine {
template <class T> T* FindObjectOfType(bool includeInactive) {
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    for (GameObject* root : world->AllRoots()) {
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World* world = World::Current();
    if (world == nullptr) return out;
    for (GameObject* root : world->AllRoots()) {
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}
} // namespace engine
