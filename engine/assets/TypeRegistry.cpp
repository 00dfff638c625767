#include "engine/assets/TypeRegistry.h"

#include <mutex>

namespace engine {
namespace {

struct RegistryState {
    std::map<std::string, TypeRegistry::TypeInfo, std::less<>> types;
    bool builtinsDone = false;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// Transform fields, in the engine's own terms; local rotation as a quaternion or Euler angles.
void RegisterBuiltins() {
    TypeRegistry::Register<Transform>("Transform")
        .Field("localPosition", &Transform::SetLocalPosition)
        .Field("localRotation", &Transform::SetLocalRotation)
        .Field("localEulerAngles", &Transform::SetLocalEulerAngles)
        .Field("localScale", &Transform::SetLocalScale);
}

void EnsureBuiltins() {
    RegistryState& s = State();
    if (s.builtinsDone) return;
    s.builtinsDone = true;
    RegisterBuiltins();
}

} // namespace

TypeRegistry::TypeInfo& TypeRegistry::Put(const std::string& name) {
    EnsureBuiltins();
    TypeInfo& info = State().types[name];
    info = TypeInfo{};
    info.name = name;
    return info;
}

const TypeRegistry::TypeInfo* TypeRegistry::Find(std::string_view name) {
    EnsureBuiltins();
    auto& types = State().types;
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

void TypeRegistry::ResetForTests() {
    State().types.clear();
    State().builtinsDone = false;
    EnsureBuiltins();
}

} // namespace engine
