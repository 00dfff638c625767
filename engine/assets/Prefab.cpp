/*
 * Parses prefab JSON and builds live object trees from it. FromBytes refuses text that is not an
 * object or nests too deep, and Instantiate checks the depth again before handing the prefab to a
 * Builder. The Builder works in two passes: it first creates the objects and components while
 * queuing their fields, then applies the queued fields, so a reference can point to an object that
 * comes later in the JSON. Only then does the root get its own active state.
 */
#include "engine/assets/Prefab.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// A field waiting for the second pass. Its pointers borrow from the new component, the type
// registry and the prefab's JSON, so all three must stay in place until Build has run the setters.
struct PendingField {
    Component* component;
    const TypeRegistry::Setter* setter;
    const json* value;
    std::string where;
};

class Builder final : public PrefabContext {
public:
    Builder(const Prefab& prefab) : prefab_(prefab) {}

    GameObject* Build(Transform* parent) {
        const json& root = prefab_.root();
        root_ = GameObject::Create(NameOf(root), parent);
        // Built inactive so no component wakes before the whole tree and its references exist.
        root_->SetActive(false);
        Fill(*root_, root, "");
        // The tree is complete now, so setters can look up any path through this Builder. One that
        // fails is logged and the rest still run.
        for (const PendingField& f : fields_) {
            if (!(*f.setter)(*f.component, *f.value, *this))
                Log::Error("Prefab " + prefab_.name() + ": cannot set field " + f.where);
        }
        // An absent or non-boolean "active" counts as true.
        const bool active =
            !root.contains("active") || !root["active"].is_boolean() || root["active"].get<bool>();
        root_->SetActive(active);
        return root_;
    }

    // Paths start at the prefab's root, not at the object that holds the reference. An empty path
    // or "." means the root itself.
    GameObject* ResolveObject(std::string_view path) const override {
        if (path.empty() || path == ".") return root_;
        Transform* t = root_->transform()->Find(path);
        return t == nullptr ? nullptr : t->gameObject();
    }
    std::shared_ptr<AssetBundle> SourceBundle() const override { return prefab_.sourceBundle(); }
    Component* ResolveComponent(std::string_view path, std::string_view typeName) const override {
        GameObject* go = ResolveObject(path);
        if (go == nullptr) return nullptr;
        // Takes the first live component whose type name matches exactly, so the name of a base
        // class does not find a derived component.
        for (const auto& c : go->components())
            if (!c->IsDestroyed() && typeName == c->TypeName()) return c.get();
        return nullptr;
    }

private:
    static std::string NameOf(const json& node) {
        if (node.is_object() && node.contains("name") && node["name"].is_string())
            return node["name"].get<std::string>();
        return "GameObject";
    }

    // Adds tag, layer, components and children to an object that already exists. The path is empty
    // for the root and grows by names, as in "Panel/Button", for use in messages. It recurses once
    // per level, which is why Instantiate limits the depth first.
    void Fill(GameObject& go, const json& node, const std::string& path) {
        if (!node.is_object()) return;
        if (node.contains("tag") && node["tag"].is_string()) go.SetTag(node["tag"].get<std::string>());
        if (node.contains("layer") && node["layer"].is_number_integer())
            go.SetLayer(node["layer"].get<int32_t>());
        if (auto it = node.find("components"); it != node.end() && it->is_array()) {
            for (const json& c : *it)
                AddComponent(go, c, path);
        }
        if (auto it = node.find("children"); it != node.end() && it->is_array()) {
            for (const json& child : *it) {
                if (!child.is_object()) continue;
                GameObject* kid = GameObject::Create(NameOf(child), go.transform());
                // The child's flag can be set before it is filled, because the inactive root above
                // it keeps it from waking.
                if (child.contains("active") && child["active"].is_boolean())
                    kid->SetActive(child["active"].get<bool>());
                Fill(*kid, child, path.empty() ? kid->name() : path + "/" + kid->name());
            }
        }
    }

    void AddComponent(GameObject& go, const json& c, const std::string& path) {
        // The root's path is empty, so messages use its name instead.
        const std::string at = path.empty() ? go.name() : path;
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Log::Error("Prefab " + prefab_.name() + ": a component of " + at + " has no type");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        const TypeRegistry::TypeInfo* info = TypeRegistry::Find(type);
        if (info == nullptr) {
            Log::Error("Prefab " + prefab_.name() + ": unknown component type " + type + " on " + at);
            return;
        }
        // The component is added even if it has no usable "fields" object, and then keeps its
        // defaults.
        Component* component = info->add(go);
        auto fields = c.find("fields");
        if (fields == c.end() || !fields->is_object()) return;
        for (auto f = fields->begin(); f != fields->end(); ++f) {
            auto setter = info->fields.find(f.key());
            if (setter == info->fields.end()) {
                // An unknown field is only a warning, while an unknown type or a failed setter is
                // an error.
                Log::Warning("Prefab " + prefab_.name() + ": " + type + " has no field " + f.key());
                continue;
            }
            // Queued, not set, since the target of a reference may not exist yet. The label reads
            // like "Broken.Probe.count".
            fields_.push_back({component, &setter->second, &f.value(), at + "." + type + "." + f.key()});
        }
    }

    const Prefab& prefab_;
    GameObject* root_ = nullptr;
    std::vector<PendingField> fields_;
};

// How deep the object tree nests, counted without recursion so a hostile file cannot exhaust the
// stack; stops counting once past the limit.
int32_t NestingDepth(const json& root) {
    // The root counts as level 1, so a tree of exactly kMaxDepth levels passes.
    std::vector<std::pair<const json*, int32_t>> stack{{&root, 1}};
    int32_t deepest = 0;
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        // The result is then just past the limit, not the true depth: a chain of 20000 gives 129.
        if (deepest > Prefab::kMaxDepth) return deepest;
        if (!node->is_object()) continue;
        const auto children = node->find("children");
        if (children == node->end() || !children->is_array()) continue;
        // Children that are not objects are passed over, as in Fill, so both agree on what makes a
        // level.
        for (const json& child : *children)
            if (child.is_object()) stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::string TooDeep(const std::string& name) {
    return "prefab " + name + " nests deeper than " + std::to_string(Prefab::kMaxDepth) + " levels";
}

} // namespace

Prefab::Prefab(std::string name, nlohmann::json root)
    : Asset(std::move(name)), root_(std::make_unique<const nlohmann::json>(std::move(root))) {}

// Defined here because the header only forward-declares the JSON type, and the unique_ptr needs
// the full type to delete it.
Prefab::~Prefab() = default;

std::unique_ptr<Prefab> Prefab::FromBytes(std::string name, Bytes bytes, std::string& error) {
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "prefab " + name + " is not a JSON object";
        return nullptr;
    }
    if (NestingDepth(root) > kMaxDepth) {
        error = TooDeep(name);
        // This refusal is logged as well as returned in error, whereas text that is not an object
        // is only reported through error.
        Log::Error(error);
        return nullptr;
    }
    return std::make_unique<Prefab>(std::move(name), std::move(root));
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    if (prefab == nullptr) {
        Log::Error("Instantiate: the prefab is null");
        return nullptr;
    }
    // The constructor accepts any JSON without measuring it, so a prefab made in code is first
    // checked here.
    if (NestingDepth(prefab->root()) > Prefab::kMaxDepth) {
        Log::Error("Instantiate: " + TooDeep(prefab->name()));
        return nullptr;
    }
    return Builder(*prefab).Build(parent);
}

} // namespace engine
