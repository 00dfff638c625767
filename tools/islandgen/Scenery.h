// The low-poly pieces islands are built from, each added to a model at a placement: the island's
// ground and shore, water, rocks, trees and palms, houses, a windmill, a lighthouse, docks, boats,
// fences, wells, lanterns and towers. One palette for every island. Pieces stand on their origin.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "tools/islandgen/MeshBuilder.h"

namespace tools {

namespace palette {
inline constexpr glm::vec3 Sand{0.95f, 0.85f, 0.63f};
inline constexpr glm::vec3 WetSand{0.86f, 0.74f, 0.52f};
inline constexpr glm::vec3 Grass{0.49f, 0.77f, 0.46f};
inline constexpr glm::vec3 DarkGrass{0.35f, 0.66f, 0.39f};
inline constexpr glm::vec3 Cliff{0.78f, 0.66f, 0.50f};
inline constexpr glm::vec3 Rock{0.60f, 0.63f, 0.66f};
inline constexpr glm::vec3 DarkRock{0.45f, 0.48f, 0.53f};
inline constexpr glm::vec3 Snow{0.91f, 0.94f, 0.96f};
inline constexpr glm::vec3 Wood{0.69f, 0.48f, 0.29f};
inline constexpr glm::vec3 DarkWood{0.48f, 0.32f, 0.20f};
inline constexpr glm::vec3 Wall{0.96f, 0.92f, 0.85f};
inline constexpr glm::vec3 WallPeach{0.98f, 0.82f, 0.68f};
inline constexpr glm::vec3 RoofRed{0.85f, 0.34f, 0.29f};
inline constexpr glm::vec3 RoofBlue{0.29f, 0.50f, 0.85f};
inline constexpr glm::vec3 RoofTeal{0.22f, 0.66f, 0.64f};
inline constexpr glm::vec3 RoofPlum{0.58f, 0.36f, 0.62f};
inline constexpr glm::vec3 Door{0.40f, 0.26f, 0.18f};
inline constexpr glm::vec3 Window{0.55f, 0.78f, 0.92f};
inline constexpr glm::vec3 Lamp{1.00f, 0.84f, 0.42f};
inline constexpr glm::vec3 Leaf{0.24f, 0.62f, 0.34f};
inline constexpr glm::vec3 PalmLeaf{0.33f, 0.70f, 0.31f};
inline constexpr glm::vec3 Pine{0.18f, 0.48f, 0.36f};
inline constexpr glm::vec3 Trunk{0.55f, 0.36f, 0.24f};
inline constexpr glm::vec3 Sail{0.95f, 0.93f, 0.88f};
inline constexpr glm::vec3 StripeRed{0.88f, 0.29f, 0.29f};
inline constexpr glm::vec3 Water{0.31f, 0.70f, 0.91f};
inline constexpr glm::vec3 Shallow{0.49f, 0.85f, 0.90f};
inline constexpr glm::vec3 NightWater{0.12f, 0.27f, 0.50f};
inline constexpr glm::vec3 NightShallow{0.20f, 0.42f, 0.60f};
inline constexpr glm::vec3 Flower{0.98f, 0.55f, 0.62f};
inline constexpr glm::vec3 Yellow{0.99f, 0.80f, 0.32f};
} // namespace palette

// The ground of an island: a wavy shore of sand over a cliff, a grass top (its radius a share of
// the shore's), `sides` corners each pushed in or out by the seeded wobble. Tops at y = sandTop and
// grassTop.
void IslandGround(MeshBuilder& b, float radius, float grassShare, int32_t sides, uint32_t seed, float sandTop,
                  float grassTop, const glm::vec3& grass);
// Flat water around the island out to `radius`, with a lighter band near the shore; deep blue at
// night.
void Sea(MeshBuilder& b, float radius, float shoreRadius, bool night = false);

void Rock(MeshBuilder& b, const Place& at, const glm::vec3& color = palette::Rock);
void Tree(MeshBuilder& b, const glm::vec3& at, float size);
void PineTree(MeshBuilder& b, const glm::vec3& at, float size);
void Palm(MeshBuilder& b, const glm::vec3& at, float size, float lean);
void Bush(MeshBuilder& b, const glm::vec3& at, float size, const glm::vec3& color = palette::DarkGrass);
// A house of width, depth and wall height; its windows glow (submesh 1) when `lit`.
void House(MeshBuilder& b, const Place& at, float width, float depth, float height, const glm::vec3& wall,
           const glm::vec3& roof, bool lit);
// The tower and cap of a windmill; the blades are a model of their own so they can turn. The
// blades' hub sits at `BladeHub()` above the origin.
void WindmillTower(MeshBuilder& b, const Place& at);
void WindmillBlades(MeshBuilder& b);
glm::vec3 WindmillHub();
// Striped tower with a lamp room that glows (submesh 1) when `lit`.
void Lighthouse(MeshBuilder& b, const Place& at, bool lit);
// Planks on posts, running `length` along +Z from the origin.
void Dock(MeshBuilder& b, const Place& at, float length);
void Boat(MeshBuilder& b, const Place& at, const glm::vec3& hull);
void Fence(MeshBuilder& b, const glm::vec3& from, const glm::vec3& to, int32_t posts);
void Well(MeshBuilder& b, const glm::vec3& at);
void Lantern(MeshBuilder& b, const glm::vec3& at, bool lit);
void Tower(MeshBuilder& b, const Place& at, bool lit);
void Bridge(MeshBuilder& b, const Place& at, float length);
void Stall(MeshBuilder& b, const Place& at, const glm::vec3& awning);
void Flowers(MeshBuilder& b, const glm::vec3& at, uint32_t seed);

} // namespace tools
