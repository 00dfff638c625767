/*
 * Casts one ray along +z from z = -10 through boxes placed on the z axis and compares the names it
 * hits, in order, while colliders and their objects are disabled, enabled again, moved in the
 * hierarchy and destroyed.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

namespace {

using namespace engine;

BoxCollider* MakeBox(const std::string& name, float z, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition({0, 0, z});
    return go->AddComponent<BoxCollider>();
}

std::vector<std::string> HitNames() {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(Ray{{0, 0, -10}, {0, 0, 1}}))
        names.push_back(hit.collider->gameObject()->name());
    return names;
}

TEST(RaycastTest, RaysMeetOnlyEnabledCollidersNearestFirstAndTiesInTheSceneOrder) {
    Player player;
    BoxCollider* first = MakeBox("first", 0);
    GameObject* holder = GameObject::Create("holder");
    BoxCollider* second = MakeBox("second", 0, holder->transform());
    BoxCollider* far = MakeBox("far", 5);
    // Enabled again last: it still comes first of the two at one distance, as the scene lists it.
    first->SetEnabled(false);
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"second", "far"}));
    first->SetEnabled(true);
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"first", "second", "far"}));

    // The collider itself stays enabled here; deactivating its parent object must be enough to
    // take it out of the results.
    holder->SetActive(false);
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"first", "far"}));
    holder->SetActive(true);
    second->transform()->SetParent(nullptr, true);
    // The far box now sits under holder, at z = 5 still, and must stay last because distance
    // counts before scene order.
    far->gameObject()->transform()->SetParent(holder->transform(), true);
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"first", "second", "far"}));

    DestroyImmediate(first->gameObject());
    second->SetEnabled(false);
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"far"}));
}

} // namespace
