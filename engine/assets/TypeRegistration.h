// What a file that registers component types includes: the builder that fills in a type's
// fields from their JSON values, and Register itself. Only registrations pay for the JSON library.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SerializedValue.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

template <class T> class TypeRegistry::Builder {
public:
    explicit Builder(TypeInfo& info) : info_(info) {}
    // A field set through a function of the component.
    template <class V> Builder& Field(std::string name, void (T::*setter)(V)) {
        using Value = std::decay_t<V>;
        info_.fields[std::move(name)] = [setter](Component& c, const nlohmann::json& j,
                                                 const PrefabContext&) {
            Value v{};
            if (!ReadSerialized(j, v)) return false;
            (static_cast<T&>(c).*setter)(std::move(v));
            return true;
        };
        return *this;
    }
    // A public field of the component.
    template <class V> Builder& Field(std::string name, V T::*member) {
        info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j,
                                                 const PrefabContext&) {
            return ReadSerialized(j, static_cast<T&>(c).*member);
        };
        return *this;
    }
    // A reference to a component elsewhere in the prefab: the JSON value is its path, or
    // {"path": ..., "type": ...} when the field's type is a base class of the referenced one.
    template <class C> Builder& Reference(std::string name, Ref<C> T::*member) {
        info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j,
                                                 const PrefabContext& ctx) {
            std::string path;
            std::string type;
            if (j.is_null()) {
                static_cast<T&>(c).*member = nullptr;
                return true;
            }
            if (j.is_string()) {
                path = j.get<std::string>();
            } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
                path = j["path"].get<std::string>();
                if (j.contains("type") && j["type"].is_string()) type = j["type"].get<std::string>();
            } else {
                return false;
            }
            C* target = nullptr;
            if (type.empty()) {
                if (GameObject* go = ctx.ResolveObject(path)) target = go->GetComponent<C>();
            } else {
                target = dynamic_cast<C*>(ctx.ResolveComponent(path, type));
            }
            if (target == nullptr) return false;
            static_cast<T&>(c).*member = Ref<C>(target);
            return true;
        };
        return *this;
    }
    // A reference to an object of the prefab by its path.
    Builder& Reference(std::string name, Ref<GameObject> T::*member) {
        info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j,
                                                 const PrefabContext& ctx) {
            if (j.is_null()) {
                static_cast<T&>(c).*member = nullptr;
                return true;
            }
            if (!j.is_string()) return false;
            GameObject* go = ctx.ResolveObject(j.get<std::string>());
            if (go == nullptr) return false;
            static_cast<T&>(c).*member = Ref<GameObject>(go);
            return true;
        };
        return *this;
    }
    // A list of objects of the prefab, by their paths; every path must resolve.
    Builder& ReferenceList(std::string name, std::vector<Ref<GameObject>> T::*member) {
        info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j,
                                                 const PrefabContext& ctx) {
            if (!j.is_array()) return false;
            std::vector<Ref<GameObject>> list;
            for (const auto& item : j) {
                if (!item.is_string()) return false;
                GameObject* go = ctx.ResolveObject(item.get<std::string>());
                if (go == nullptr) return false;
                list.emplace_back(go);
            }
            static_cast<T&>(c).*member = std::move(list);
            return true;
        };
        return *this;
    }
    // A list of components of the prefab, each given by the path of its object.
    template <class C> Builder& ReferenceList(std::string name, std::vector<Ref<C>> T::*member) {
        info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j,
                                                 const PrefabContext& ctx) {
            if (!j.is_array()) return false;
            std::vector<Ref<C>> list;
            for (const auto& item : j) {
                if (!item.is_string()) return false;
                GameObject* go = ctx.ResolveObject(item.get<std::string>());
                C* target = go != nullptr ? go->GetComponent<C>() : nullptr;
                if (target == nullptr) return false;
                list.emplace_back(target);
            }
            static_cast<T&>(c).*member = std::move(list);
            return true;
        };
        return *this;
    }
    // Any other field, read by the caller's own function.
    Builder& Custom(std::string name,
                    std::function<bool(T&, const nlohmann::json&, const PrefabContext&)> set) {
        info_.fields[std::move(name)] = [set = std::move(set)](Component& c, const nlohmann::json& j,
                                                               const PrefabContext& ctx) {
            return set(static_cast<T&>(c), j, ctx);
        };
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T> TypeRegistry::Builder<T> TypeRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    TypeInfo& info = Put(name);
    info.add = [](GameObject& go) -> Component* {
        if constexpr (std::is_same_v<T, Transform>) {
            return go.transform();
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* existing = dynamic_cast<T*>(go.transform())) return existing;
            return go.ReplaceTransform<T>();
        } else {
            return go.AddComponent<T>();
        }
    };
    return Builder<T>(info);
}

} // namespace engine
