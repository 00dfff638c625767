#include "engine/assets/TypeRegistry.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/core/SeamImpl.h"

namespace engine {

struct TypeRegistry::State {
    std::map<std::string, TypeRegistry::TypeInfo, std::less<>> types;
    bool builtinsDone = false;
};

namespace {
using RegistryState = TypeRegistry::State;

RegistryState& Held() {
    return engine::Seam<TypeRegistry::State>::Get();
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
    RegistryState& s = Held();
    if (s.builtinsDone) return;
    s.builtinsDone = true;
    RegisterBuiltins();
}

} // namespace

TypeRegistry::TypeInfo& TypeRegistry::Put(const std::string& name) {
    EnsureBuiltins();
    TypeInfo& info = Held().types[name];
    info = TypeInfo{};
    info.name = name;
    return info;
}

const TypeRegistry::TypeInfo* TypeRegistry::Find(std::string_view name) {
    EnsureBuiltins();
    auto& types = Held().types;
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::TypeRegistry::State);
