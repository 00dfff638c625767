/*
 * Builds a prefab from JSON text holding three collider types, instantiates it, then checks that
 * the fields reached the components and that a ray hits the box where those fields put it. The
 * fixture resets the type registry before registering the colliders and again afterwards, so
 * registrations do not carry over from one test to the next.
 */
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/physics/Collider.h"

namespace {

using namespace engine;

// The physics module's own types, with nothing of the render or UI types registered.
class PhysicsTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seam<TypeRegistry::State>::Reset();
        PhysicsTypes::Register();
    }
    void TearDown() override { Seam<TypeRegistry::State>::Reset(); }

    Player player_;
};

TEST_F(PhysicsTypesTest, CollidersFromATemplateTakeTheirFieldsAndAreHitByRays) {
    testsupport::LogCapture log;
    // Parsing the literal first makes a slip in its JSON throw here, before the prefab code sees
    // the text.
    const std::string text = nlohmann::json::parse(R"({"name": "Board", "children": [
        {"name": "Box", "components": [{"type": "BoxCollider", "fields": {"center": [0, 0, 5], "size": [2, 2, 2]}}]},
        {"name": "Ball", "components": [{"type": "SphereCollider", "fields": {"center": [10, 0, 0], "radius": 3}}]},
        {"name": "Shape", "components": [{"type": "MeshCollider"}]}]})")
                                 .dump();
    std::string error;
    const std::unique_ptr<Prefab> prefab = Prefab::FromBytes("Board", Bytes(text.begin(), text.end()), error);
    ASSERT_NE(prefab, nullptr) << error;
    ASSERT_NE(Instantiate(prefab.get()), nullptr);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    const BoxCollider* box = GameObject::Find("Board/Box")->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), glm::vec3(0, 0, 5));
    EXPECT_EQ(box->size(), glm::vec3(2, 2, 2));
    const SphereCollider* ball = GameObject::Find("Board/Ball")->GetComponent<SphereCollider>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->center(), glm::vec3(10, 0, 0));
    EXPECT_FLOAT_EQ(ball->radius(), 3.0f);
    EXPECT_NE(GameObject::Find("Board/Shape")->GetComponent<MeshCollider>(), nullptr);

    // The box's near face, one unit before its centre along the ray (which passes beside the
    // mesh collider's empty bounds at the origin).
    RaycastHit hit;
    // The face lies at z = 5 - 2 / 2 = 4, and the ray starts at z = 0, hence the distance of 4.
    // The ball spans x from 7 to 13, so a ray at x = 0.5 misses it.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.5f, 0.5f, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

} // namespace
