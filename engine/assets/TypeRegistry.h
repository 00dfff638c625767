// The registry of component types that prefabs may name: each type under its class name, with a
// way to add it to a game object and the setters of its serialised fields. Instantiate reads
// prefabs through it; the files that register types include engine/assets/TypeRegistration.h.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class AssetBundle;

// What a field setter may resolve while a prefab is instantiated: objects and components by their
// path inside the prefab ("" is the root, "Panel/Button" a descendant of it), and the bundle the
// prefab came from, whose other files (meshes) it may name.
class PrefabContext {
public:
    virtual ~PrefabContext() = default;
    virtual GameObject* ResolveObject(std::string_view path) const = 0;
    virtual Component* ResolveComponent(std::string_view path, std::string_view typeName) const = 0;
    // Null for a prefab that is not from a loaded bundle.
    virtual std::shared_ptr<AssetBundle> SourceBundle() const { return nullptr; }
};

class TypeRegistry {
public:
    // Sets one field from its JSON value; false when the value has the wrong shape.
    using Setter = std::function<bool(Component&, const nlohmann::json&, const PrefabContext&)>;
    struct TypeInfo {
        std::string name;
        // Adds the component to the object (a transform type replaces or returns the transform).
        std::function<Component*(GameObject&)> add;
        std::map<std::string, Setter, std::less<>> fields;
    };

    // Fills in a registered type's fields (engine/assets/TypeRegistration.h).
    template <class T> class Builder;

    // Registers T under `name` (replacing an earlier registration of that name) and returns the
    // builder for its fields; defined in engine/assets/TypeRegistration.h.
    template <class T> static Builder<T> Register(std::string name);

    static const TypeInfo* Find(std::string_view name);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::TypeRegistry::State>::Reset().
    struct State;

private:
    static TypeInfo& Put(const std::string& name);
};

} // namespace engine
