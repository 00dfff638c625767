/*
 * Ties the type and field names used in prefab data to collider classes and their setters, so a
 * field's value reaches the component through its setter.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

void PhysicsTypes::Register() {
    TypeRegistry::Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::SetCenter)
        .Field("size", &BoxCollider::SetSize);
    TypeRegistry::Register<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::SetCenter)
        .Field("radius", &SphereCollider::SetRadius);
    TypeRegistry::Register<MeshCollider>("MeshCollider");
}

} // namespace engine
