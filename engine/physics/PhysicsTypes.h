// Registers the colliders with the prefab type registry, with their serialised fields:
//
// {"type": "BoxCollider", "fields": {"center": [0, 0, 0], "size": [1, 1, 1]}}
#pragma once

namespace engine {

class PhysicsTypes {
public:
    // Safe to call more than once; call again after the registry starts afresh.
    static void Register();
};

} // namespace engine
