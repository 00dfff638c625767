/*
 * Holds the hand-placed contents of the islands as data plus drawing functions. One function per
 * island fills a design: ground and sea drawn in island coordinates, then a list of steps, each
 * drawn around its own origin and set down by its place. Nothing is drawn while a design is made;
 * the stored functions run later, when a caller passes them a mesh builder, so they must not refer
 * to locals of the function that made them. IslandDesigns makes the list once and FindIslandDesign
 * searches it by scene id.
 */
#include "tools/islandgen/IslandDesigns.h"

#include <cmath>

#include "tools/islandgen/Scenery.h"

namespace tools {
namespace {

namespace p = palette;
// Heights of the beach and the lawn. IslandGround and the step places share them, so steps stay on
// the surface when a level changes.
constexpr float kSand = 0.3f;
constexpr float kGrass = 0.5f;

// Yaw is in degrees around the vertical axis; the scale is fixed at 1.
Place At(float x, float y, float z, float yaw = 0.0f) {
    return {{x, y, z}, {0, yaw, 0}, glm::vec3(1.0f)};
}

// A step made of one piece at the step's own origin.
StepDesign Step(std::string name, Place place, std::function<void(MeshBuilder&)> build, bool small = true) {
    StepDesign s;
    s.name = std::move(name);
    s.place = place;
    s.build = std::move(build);
    s.smallHit = small;
    return s;
}

// The blades are a separate part drawn around their own origin and hung at the hub, so a turn
// about that origin spins them in place; drawn with the tower they could not move alone.
StepDesign WindmillStep(Place place) {
    StepDesign s = Step("Windmill", place, [](MeshBuilder& b) { WindmillTower(b, Place{}); }, false);
    s.motion = StepMotion::Spin;
    s.moving = [](MeshBuilder& b) { WindmillBlades(b); };
    s.movingPivot = WindmillHub();
    return s;
}

// The whole boat is the moving part. The fixed model's function must still exist, as it gets
// called for each step, but it draws nothing and so yields no model. The hull colour is captured
// by value since the function outlives this call.
StepDesign BoatStep(std::string name, Place place, glm::vec3 hull) {
    StepDesign s = Step(std::move(name), place, [](MeshBuilder&) {});
    s.motion = StepMotion::Bob;
    s.moving = [hull](MeshBuilder& b) { Boat(b, Place{}, hull); };
    return s;
}

// The first three values are the position and the fourth is the size, which also sets the turn, so
// rocks differ without random numbers: size 0.5 gives a turn of 48.5 degrees and a scale of 0.5,
// 0.325, 0.4.
void ShoreRocks(MeshBuilder& b, const std::vector<glm::vec4>& rocks) {
    for (const glm::vec4& r : rocks)
        Rock(b, Place{{r.x, r.y, r.z}, {0, r.w * 97.0f, 0}, {r.w, r.w * 0.65f, r.w * 0.8f}});
}

IslandDesign SunnyShore() {
    IslandDesign d{1, "Sunny Shore"};
    d.ground = [](MeshBuilder& b) {
        IslandGround(b, 4.0f, 0.78f, 14, 11, kSand, kGrass, p::Grass);
        ShoreRocks(b, {{-3.6f, 0.2f, 1.2f, 0.5f}, {-3.3f, 0.15f, 1.8f, 0.32f}, {3.7f, 0.2f, -1.0f, 0.45f},
                       {0.5f, 0.2f, -3.8f, 0.55f}, {-1.8f, 0.18f, 3.5f, 0.3f}});
        Bush(b, {0.2f, kGrass, 1.9f}, 1.0f);
        Bush(b, {-2.4f, kGrass, 1.4f}, 0.8f);
        Flowers(b, {-0.2f, kGrass, 2.3f}, 3);
    };
    d.sea = [](MeshBuilder& b) { Sea(b, 8.0f, 4.7f); };
    // List order is building order, and the position gives the step id from 1: the sailboat is
    // step 5 and the windmill step 6. Inserting a step shifts the ids after it, and with them the
    // names of objects and sound files.
    d.steps = {
        Step("Dock", At(2.2f, kSand, 2.9f, 35), [](MeshBuilder& b) { Dock(b, Place{}, 1.6f); }),
        Step("Cottage", At(-1.0f, kGrass, 0.5f, 15),
             [](MeshBuilder& b) { House(b, Place{}, 1.1f, 0.9f, 0.75f, p::WallPeach, p::RoofRed, false); }, false),
        Step("Grove", At(-2.1f, kGrass, -0.8f), [](MeshBuilder& b) {
            Tree(b, {0, 0, 0}, 1.0f);
            Tree(b, {0.45f, 0, -0.85f}, 0.85f);
            Tree(b, {-0.5f, 0, 0.95f}, 0.75f);
            Bush(b, {0.55f, 0, 0.3f}, 0.7f);
        }),
        Step("Blue House", At(0.9f, kGrass, -1.3f, -10),
             [](MeshBuilder& b) { House(b, Place{}, 1.2f, 1.0f, 0.85f, p::Wall, p::RoofBlue, false); }, false),
        BoatStep("Sailboat", At(3.45f, -0.02f, 3.55f, 35), p::RoofRed),
        WindmillStep(At(2.0f, kGrass, 0.3f, -20)),
    };
    return d;
}

IslandDesign BlueLagoon() {
    IslandDesign d{2, "Blue Lagoon"};
    d.ground = [](MeshBuilder& b) {
        IslandGround(b, 4.1f, 0.62f, 15, 23, kSand, kGrass, p::Grass);
        ShoreRocks(b, {{3.6f, 0.2f, 1.6f, 0.45f}, {-3.8f, 0.2f, -0.9f, 0.5f}, {1.2f, 0.2f, -3.8f, 0.4f}});
        Bush(b, {0.4f, kGrass, 1.5f}, 0.9f);
        Flowers(b, {-0.6f, kGrass, -1.6f}, 5);
    };
    d.sea = [](MeshBuilder& b) { Sea(b, 8.0f, 5.0f); };
    d.steps = {
        Step("Stepping Stones", At(0.1f, kSand, 2.8f), [](MeshBuilder& b) {
            // Five flat stones run from x -0.8 to 0.88, every second one set 0.15 forward in z,
            // each turned 30 degrees more than the last.
            for (int i = 0; i < 5; ++i)
                Rock(b, Place{{0.42f * static_cast<float>(i) - 0.8f, 0.04f, 0.15f * static_cast<float>(i % 2)},
                              {0, 30.0f * static_cast<float>(i), 0}, {0.5f, 0.18f, 0.4f}},
                     p::Rock);
        }),
        Step("Beach Hut", At(-1.4f, kGrass, 0.7f, 20),
             [](MeshBuilder& b) { House(b, Place{}, 0.9f, 0.8f, 0.6f, p::Wall, p::RoofTeal, false); }, false),
        Step("Palms", At(-2.6f, kSand, 1.3f), [](MeshBuilder& b) {
            Palm(b, {0, 0, 0}, 1.2f, 1.0f);
            Palm(b, {-0.3f, 0, -1.2f}, 1.0f, -0.8f);
            Palm(b, {0.6f, 0, 0.9f}, 0.9f, 0.6f);
        }),
        Step("Lagoon House", At(1.0f, kGrass, -0.6f, -15),
             [](MeshBuilder& b) { House(b, Place{}, 1.3f, 1.0f, 0.9f, p::WallPeach, p::RoofTeal, false); }, false),
        Step("Pier", At(-1.2f, kSand, 3.2f, -10), [](MeshBuilder& b) { Dock(b, Place{}, 1.4f); }),
        BoatStep("Canoe", At(-0.5f, -0.02f, 4.7f, 80), p::RoofBlue),
        Step("Lighthouse", At(2.4f, kSand, -1.9f), [](MeshBuilder& b) { Lighthouse(b, Place{}, false); }, false),
    };
    return d;
}

IslandDesign PalmGrove() {
    IslandDesign d{3, "Palm Grove"};
    d.ground = [](MeshBuilder& b) {
        IslandGround(b, 4.2f, 0.8f, 16, 37, kSand, kGrass, p::Grass);
        ShoreRocks(b, {{-3.9f, 0.2f, 0.6f, 0.5f}, {3.0f, 0.2f, -2.8f, 0.55f}, {-1.0f, 0.2f, -4.0f, 0.4f}});
        Bush(b, {-0.4f, kGrass, 2.4f}, 0.9f);
        Flowers(b, {0.9f, kGrass, 0.2f}, 9);
    };
    d.sea = [](MeshBuilder& b) { Sea(b, 8.0f, 4.9f); };
    d.steps = {
        Step("Well", At(0.1f, kGrass, 0.8f), [](MeshBuilder& b) { Well(b, {0, 0, 0}); }),
        Step("Fence", At(-2.4f, kGrass, 1.0f),
             [](MeshBuilder& b) { Fence(b, {0, 0, 0}, {1.4f, 0, 1.1f}, 6); }),
        Step("Market Stall", At(1.3f, kGrass, 1.6f, -25), [](MeshBuilder& b) { Stall(b, Place{}, p::RoofRed); }),
        Step("Palm Ring", At(2.6f, kSand, -0.4f), [](MeshBuilder& b) {
            Palm(b, {0, 0, 0}, 1.1f, 0.9f);
            Palm(b, {0.3f, 0, 1.1f}, 0.9f, 1.0f);
            // The step stands on sand at 0.3, so this palm's extra 0.2 lifts it to the grass level
            // of 0.5.
            Palm(b, {-0.6f, 0.2f, -1.3f}, 1.0f, -0.7f);
        }),
        Step("Farmhouse", At(-1.4f, kGrass, -0.7f, 20),
             [](MeshBuilder& b) { House(b, Place{}, 1.4f, 1.0f, 0.9f, p::Wall, p::RoofRed, false); }, false),
        Step("Jetty", At(1.9f, kSand, 3.0f, 30), [](MeshBuilder& b) { Dock(b, Place{}, 1.4f); }),
        BoatStep("Fishing Boat", At(2.75f, -0.02f, 4.1f, 30), p::StripeRed),
        WindmillStep(At(-0.1f, kGrass, -2.0f, 10)),
    };
    return d;
}

IslandDesign MistyPeak() {
    IslandDesign d{4, "Misty Peak"};
    // This flag reaches the materials, the music and the scene asset, but the drawing functions do
    // not see it: the houses, lanterns, tower, lighthouse and sea below take a flag of their own,
    // which has to be kept in step with it.
    d.night = true;
    d.bloomIntensity = 1.4f;
    d.ground = [](MeshBuilder& b) {
        IslandGround(b, 4.2f, 0.8f, 16, 53, kSand, kGrass, p::DarkGrass);
        // The peak behind everything: rock with a snow cap.
        b.Add(engine::Mesh::Cone(0.5f, 1.0f, 9), Place{{0.0f, kGrass + 1.1f, -1.6f}, {0, 10, 0}, {3.1f, 2.2f, 2.6f}},
              p::DarkRock);
        // The rock's centre is half its 2.2 height above the grass, so it spans 0.5 to 2.7. The
        // cap, centred at 2.36 and 0.68 high, spans 2.02 to 2.7: the same tip, but 1.1 wide at its
        // lower edge where the rock is about 0.96, so the snow covers the stone.
        b.Add(engine::Mesh::Cone(0.5f, 1.0f, 9), Place{{0.0f, kGrass + 1.86f, -1.6f}, {0, 10, 0}, {1.1f, 0.68f, 0.92f}},
              p::Snow);
        b.Add(engine::Mesh::Cone(0.5f, 1.0f, 8), Place{{-1.2f, kGrass + 0.6f, -1.9f}, {0, 30, 0}, {1.8f, 1.2f, 1.5f}},
              p::Rock);
        ShoreRocks(b, {{3.8f, 0.2f, -1.2f, 0.5f}, {-3.9f, 0.2f, 0.4f, 0.45f}});
    };
    d.sea = [](MeshBuilder& b) { Sea(b, 8.0f, 4.9f, true); };
    d.steps = {
        Step("Pine Wood", At(-2.5f, kGrass, -0.6f), [](MeshBuilder& b) {
            PineTree(b, {0, 0, 0}, 1.1f);
            PineTree(b, {0.35f, 0, -1.0f}, 0.95f);
            PineTree(b, {-0.4f, 0, 1.1f}, 0.85f);
        }),
        Step("Lantern Path", At(0.5f, kGrass, 2.3f), [](MeshBuilder& b) {
            Lantern(b, {0, 0, 0}, true);
            Lantern(b, {1.0f, 0, -0.4f}, true);
            Lantern(b, {1.7f, 0, -1.1f}, true);
        }),
        Step("Cabin", At(-1.6f, kGrass, 0.9f, 20),
             [](MeshBuilder& b) { House(b, Place{}, 1.0f, 0.8f, 0.7f, p::WallPeach, p::RoofPlum, true); }, false),
        Step("Campfire", At(-0.9f, kGrass, 2.3f), [](MeshBuilder& b) {
            // Seven stones 0.9 radians apart cover 6.3, close to the full circle of 6.28, so the
            // ring closes evenly.
            for (int i = 0; i < 7; ++i) {
                const float a = 0.9f * static_cast<float>(i);
                Rock(b, Place{{0.32f * std::cos(a), 0.03f, 0.32f * std::sin(a)}, {}, glm::vec3(0.13f)}, p::Rock);
            }
            b.Add(engine::Mesh::Cone(0.5f, 1.0f, 5), Place{{0, 0.16f, 0}, {}, {0.3f, 0.32f, 0.3f}}, p::Lamp, 1);
        }),
        Step("Watchtower", At(2.3f, kGrass, -1.0f), [](MeshBuilder& b) { Tower(b, Place{}, true); }, false),
        Step("Dock", At(-2.2f, kSand, 2.8f, -35), [](MeshBuilder& b) { Dock(b, Place{}, 1.4f); }),
        BoatStep("Night Boat", At(-2.95f, -0.02f, 3.9f, -35), p::RoofPlum),
        Step("Inn", At(0.3f, kGrass, 0.6f, -5),
             [](MeshBuilder& b) { House(b, Place{}, 1.4f, 1.0f, 0.95f, p::Wall, p::RoofBlue, true); }, false),
        Step("Lighthouse", At(3.0f, kSand, 0.9f), [](MeshBuilder& b) { Lighthouse(b, Place{}, true); }, false),
    };
    return d;
}

IslandDesign TidalBay() {
    IslandDesign d{5, "Tidal Bay"};
    d.ground = [](MeshBuilder& b) {
        IslandGround(b, 4.3f, 0.74f, 17, 71, kSand, kGrass, p::Grass);
        ShoreRocks(b, {{-3.8f, 0.2f, -1.6f, 0.5f}, {3.9f, 0.2f, -0.8f, 0.4f}, {0.0f, 0.2f, -4.1f, 0.5f}});
        Flowers(b, {-0.9f, kGrass, -0.2f}, 13);
        Bush(b, {1.2f, kGrass, 0.5f}, 0.8f);
    };
    d.sea = [](MeshBuilder& b) { Sea(b, 8.0f, 5.1f); };
    d.steps = {
        Step("Sea Wall", At(2.7f, kSand, 2.4f), [](MeshBuilder& b) {
            // The wall runs diagonally from (-0.8, 0.6) to (0.8, -0.9) in x and z, with the two
            // rock colours taking turns.
            for (int i = 0; i < 6; ++i)
                Rock(b, Place{{0.32f * static_cast<float>(i) - 0.8f, 0.08f, -0.3f * static_cast<float>(i) + 0.6f},
                              {0, 40.0f * static_cast<float>(i), 0}, {0.5f, 0.38f, 0.42f}},
                     i % 2 ? p::DarkRock : p::Rock);
        }),
        Step("Cottage", At(-1.8f, kGrass, 0.5f, 25),
             [](MeshBuilder& b) { House(b, Place{}, 1.0f, 0.8f, 0.7f, p::WallPeach, p::RoofRed, false); }, false),
        Step("Orchard", At(-1.6f, kGrass, -1.6f), [](MeshBuilder& b) {
            Tree(b, {-0.9f, 0, 0.6f}, 0.8f);
            Tree(b, {0, 0, 0}, 0.8f);
            Tree(b, {0.9f, 0, -0.6f}, 0.8f);
        }),
        Step("Harbour", At(0.6f, kSand, 3.2f, 5), [](MeshBuilder& b) { Dock(b, Place{}, 1.8f); }),
        BoatStep("Dinghy", At(1.4f, -0.02f, 4.5f, 10), p::RoofTeal),
        Step("Town House", At(0.4f, kGrass, -0.8f, -8),
             [](MeshBuilder& b) { House(b, Place{}, 1.3f, 1.0f, 1.1f, p::Wall, p::RoofPlum, false); }, false),
        Step("Fish Market", At(1.5f, kGrass, 1.5f, -30), [](MeshBuilder& b) { Stall(b, Place{}, p::RoofBlue); }),
        Step("Well", At(-0.4f, kGrass, 1.3f), [](MeshBuilder& b) { Well(b, {0, 0, 0}); }),
        WindmillStep(At(2.4f, kGrass, -0.6f, -25)),
        Step("Lighthouse", At(-2.9f, kSand, 1.9f), [](MeshBuilder& b) { Lighthouse(b, Place{}, false); }, false),
    };
    return d;
}

IslandDesign ComingSoon() {
    // The id 9999 makes MakeIslandFiles stop after the scene files, without preview or sounds;
    // with canBuild off and no steps, the scene also lacks its building and mascot objects.
    IslandDesign d{9999, "Coming Soon"};
    d.canBuild = false;
    d.ground = [](MeshBuilder& b) {
        IslandGround(b, 3.4f, 0.7f, 12, 97, kSand, kGrass, p::DarkGrass);
        ShoreRocks(b, {{-2.8f, 0.2f, 1.0f, 0.5f}, {2.6f, 0.2f, -1.4f, 0.6f}, {0.6f, 0.4f, -0.4f, 0.9f}});
    };
    // The clouds are drawn with the sea so that they keep their colour, as the ground part can
    // turn grey.
    d.sea = [](MeshBuilder& b) {
        Sea(b, 8.0f, 4.2f);
        // Soft clouds over the island that is still to come.
        const glm::vec4 clouds[] = {{-1.2f, 1.6f, 0.4f, 1.5f}, {0.4f, 1.9f, -0.2f, 1.9f}, {1.6f, 1.5f, 0.6f, 1.3f},
                                    {-0.2f, 1.3f, 1.3f, 1.2f}, {0.9f, 2.3f, -1.0f, 1.1f}};
        for (const glm::vec4& c : clouds)
            b.Add(engine::Mesh::Sphere(0.5f, 3, 7), Place{{c.x, c.y, c.z}, {0, c.w * 40.0f, 0}, {c.w, c.w * 0.55f, c.w * 0.8f}},
                  {0.93f, 0.94f, 0.96f});
    };
    return d;
}

} // namespace

// Built on the first call and kept for the whole run, so references and pointers into it stay
// valid.
const std::vector<IslandDesign>& IslandDesigns() {
    static const std::vector<IslandDesign> designs = {SunnyShore(), BlueLagoon(), PalmGrove(),
                                                      MistyPeak(),  TidalBay(),   ComingSoon()};
    return designs;
}

// An unknown id gives null, which callers must check. The pointer refers into the shared list and
// is not to be freed.
const IslandDesign* FindIslandDesign(int32_t sceneId) {
    for (const IslandDesign& d : IslandDesigns())
        if (d.sceneId == sceneId) return &d;
    return nullptr;
}

} // namespace tools
