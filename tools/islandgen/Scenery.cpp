/*
 * Models the island's low-poly scenery, from ground and sea to houses, plants and small props.
 * Each piece appends painted parts to the caller's MeshBuilder, so many pieces can end up in one
 * mesh. Most parts are shared unit shapes from S() stretched to size, while tapered walls and
 * ground rings are made to measure. Pieces with a lit flag put their glowing parts in submesh 1,
 * and whatever looks random comes from Hash01, so equal seeds give equal models.
 */
#include "tools/islandgen/Scenery.h"

#include <cmath>
#include <vector>

namespace tools {
namespace {

using engine::Mesh;
constexpr float kPi = 3.14159265358979f;

// A fixed hash of (seed, i) to [0, 1): the wobble of shores and the scatter of flowers.
float Hash01(uint32_t seed, uint32_t i) {
    // Unsigned arithmetic wraps by definition, so the mixing gives the same bits on every
    // platform.
    uint32_t x = seed * 747796405u + i * 2891336453u + 12345u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // 24 bits fit a float exactly, so the largest result is 0xFFFFFF / 0x1000000, just under 1,
    // and is not rounded up to it.
    return static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

// A prism over a ring of corners at the given radii; the bottom ring spread by `bottomScale`.
std::shared_ptr<Mesh> RingPrism(const std::vector<float>& radii, float y0, float y1, float bottomScale) {
    // The underside is left open, and no normals are given, so the order of the corners decides
    // where a face looks: sides outward, top up. Swapping two corners would turn the face inward.
    auto m = std::make_shared<Mesh>("Ring");
    const size_t n = radii.size();
    std::vector<uint32_t> tris;
    const auto corner = [&](size_t i, float y, float scale) {
        // The modulo makes corner n the same as corner 0, which closes the ring.
        const float a = 2 * kPi * static_cast<float>(i % n) / static_cast<float>(n);
        return glm::vec3(std::cos(a) * radii[i % n] * scale, y, std::sin(a) * radii[i % n] * scale);
    };
    const auto tri = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        const auto base = static_cast<uint32_t>(m->vertices.size());
        m->vertices.insert(m->vertices.end(), {a, b, c});
        tris.insert(tris.end(), {base, base + 1, base + 2});
    };
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 b0 = corner(i, y0, bottomScale), b1 = corner(i + 1, y0, bottomScale);
        const glm::vec3 t0 = corner(i, y1, 1.0f), t1 = corner(i + 1, y1, 1.0f);
        tri(b0, t0, t1);
        tri(b0, t1, b1);
        tri(glm::vec3(0, y1, 0), t1, t0);
    }
    m->SetTriangles(std::move(tris));
    return m;
}

std::vector<float> WobblyRadii(float radius, int32_t sides, uint32_t seed, float amount) {
    // The hash is stretched from [0, 1) to [-1, 1), so radius 10 with amount 0.06 gives corners
    // between 9.4 and 10.6.
    std::vector<float> radii;
    for (int32_t i = 0; i < sides; ++i)
        radii.push_back(radius * (1.0f + amount * (Hash01(seed, static_cast<uint32_t>(i)) * 2.0f - 1.0f)));
    return radii;
}

// Shapes are made once; the pieces place them.
struct Shapes {
    // Boxes, balls, cylinders and cones are one unit across, so a Place's scale reads directly as
    // the finished size. The mill is the exception: it is made at its real size and placed with
    // scale 1.
    std::shared_ptr<Mesh> box = Mesh::Box();
    std::shared_ptr<Mesh> cyl5 = Mesh::Cylinder(0.5f, 1.0f, 5);
    std::shared_ptr<Mesh> cyl6 = Mesh::Cylinder(0.5f, 1.0f, 6);
    std::shared_ptr<Mesh> cyl8 = Mesh::Cylinder(0.5f, 1.0f, 8);
    std::shared_ptr<Mesh> cyl10 = Mesh::Cylinder(0.5f, 1.0f, 10);
    std::shared_ptr<Mesh> cyl32 = Mesh::Cylinder(0.5f, 1.0f, 32);
    std::shared_ptr<Mesh> cone4 = Mesh::Cone(0.5f, 1.0f, 4);
    std::shared_ptr<Mesh> cone7 = Mesh::Cone(0.5f, 1.0f, 7);
    std::shared_ptr<Mesh> cone8 = Mesh::Cone(0.5f, 1.0f, 8);
    std::shared_ptr<Mesh> cone10 = Mesh::Cone(0.5f, 1.0f, 10);
    std::shared_ptr<Mesh> ball = Mesh::Sphere(0.5f, 3, 6);
    std::shared_ptr<Mesh> pebble = Mesh::Sphere(0.5f, 3, 5);
    std::shared_ptr<Mesh> roof = Mesh::Roof(1.0f, 1.0f, 1.0f);
    std::shared_ptr<Mesh> mill = Mesh::SegmentedCylinder(0.42f, 0.28f, 1.5f, 8, 1);
};

const Shapes& S() {
    // Built on the first call and kept until the program ends; the pieces share these meshes, so
    // they must not be changed.
    static const Shapes shapes;
    return shapes;
}

// A part standing on y (its centred shape lifted by half its height).
Place Stand(const glm::vec3& at, const glm::vec3& size, const glm::vec3& euler = glm::vec3(0.0f)) {
    // The lift assumes an upright part: a size.y of 0.45 puts the centre at 0.225. A turn about y
    // keeps the foot on the ground, while a tilt turns the part about its centre.
    return {at + glm::vec3(0, size.y * 0.5f, 0), euler, size};
}

} // namespace

void IslandGround(MeshBuilder& b, float radius, float grassShare, int32_t sides, uint32_t seed, float sandTop,
                  float grassTop, const glm::vec3& grass) {
    // The grass uses another seed, so its edge does not copy the shore. With radius 10 and
    // grassShare 0.8 the grass base reaches at most 10 * 0.8 * 1.08 * 1.06 = 9.16, inside the
    // smallest shore radius of 9.4. Above a share of about 0.82 grass could cover the sand in
    // places.
    const std::vector<float> shore = WobblyRadii(radius, sides, seed, 0.06f);
    std::vector<float> top = WobblyRadii(radius * grassShare, sides, seed + 7, 0.08f);
    b.Add(RingPrism(shore, -0.6f, sandTop, 1.1f), Place{}, palette::Sand);
    // Starts 0.02 below the sand's top so that no gap shows between the two layers.
    b.Add(RingPrism(top, sandTop - 0.02f, grassTop, 1.06f), Place{}, grass);
}

void Sea(MeshBuilder& b, float radius, float shoreRadius, bool night) {
    // The tops of the two discs lie at -0.06 and -0.03. The shallow water has to stay the higher
    // one, or the sea would cover it.
    b.Add(S().cyl32, Place{{0, -0.08f, 0}, {}, {radius * 2, 0.04f, radius * 2}},
          night ? palette::NightWater : palette::Water);
    b.Add(S().cyl32, Place{{0, -0.05f, 0}, {}, {shoreRadius * 2, 0.04f, shoreRadius * 2}},
          night ? palette::NightShallow : palette::Shallow);
}

// The place is the pebble's centre, not its foot, so a rock set at ground level is half buried.
void Rock(MeshBuilder& b, const Place& at, const glm::vec3& color) {
    b.Add(S().pebble, at, color);
}

void Tree(MeshBuilder& b, const glm::vec3& at, float s) {
    // The trunk ends at 0.45 s and the large crown begins at 0.35 s, so the two overlap; the
    // smaller ball sits off centre to break the round outline.
    b.Add(S().cyl6, Stand(at, {0.14f * s, 0.45f * s, 0.14f * s}), palette::Trunk);
    b.Add(S().ball, Place{at + glm::vec3(0, 0.66f * s, 0), {0, 15, 0}, glm::vec3(0.62f * s)}, palette::Leaf);
    b.Add(S().ball, Place{at + glm::vec3(0.14f * s, 0.9f * s, 0.06f * s), {0, 40, 0}, glm::vec3(0.4f * s)},
          palette::PalmLeaf);
}

void PineTree(MeshBuilder& b, const glm::vec3& at, float s) {
    b.Add(S().cyl5, Stand(at, {0.12f * s, 0.35f * s, 0.12f * s}), palette::Trunk);
    // Each row is the cone's base height, width and own height. The lowest cone spans 0.30 to 0.82
    // and the next starts at 0.52, so they overlap, and the yaw taken from the height keeps their
    // edges from lining up.
    const float layers[3][3] = {{0.30f, 0.68f, 0.52f}, {0.52f, 0.52f, 0.44f}, {0.72f, 0.36f, 0.36f}};
    for (const auto& l : layers)
        b.Add(S().cone7, Place{at + glm::vec3(0, l[0] * s + l[2] * s * 0.5f, 0), {0, l[0] * 90, 0},
                               {l[1] * s, l[2] * s, l[1] * s}},
              palette::Pine);
}

void Palm(MeshBuilder& b, const glm::vec3& at, float s, float lean) {
    // Marks the foot of the next trunk piece and, after the loop, the top from which the leaves
    // grow.
    glm::vec3 p = at;
    for (int i = 0; i < 5; ++i) {
        // Each piece climbs only 95% of its height, so the joints overlap. The tilt and the
        // sideways step both grow with i, which bends the trunk toward +x for a positive lean:
        // with s and lean at 1 the top is 1.045 up and 0.4 aside.
        const float h = 0.22f * s;
        b.Add(S().cyl5, Place{p + glm::vec3(0, h * 0.5f, 0), {0, 0, -lean * 8.0f * static_cast<float>(i)},
                              {0.1f * s * (1.0f - 0.08f * static_cast<float>(i)), h, 0.1f * s}},
              i % 2 == 0 ? palette::Trunk : palette::Wood);
        p += glm::vec3(lean * 0.04f * s * static_cast<float>(i), h * 0.95f, 0);
    }
    for (int k = 0; k < 6; ++k) {
        const float yaw = 60.0f * static_cast<float>(k) + 15.0f;
        // The frame turns about the trunk's top and the leaf lies along its z axis, so the 24
        // degree tilt makes each tip droop outward.
        const glm::mat4 leaf = Place{p, {0, yaw, 0}, glm::vec3(1.0f)}.Matrix();
        b.Add(S().box, leaf, Place{{0, -0.05f * s, 0.24f * s}, {24, 0, 0}, {0.16f * s, 0.025f * s, 0.5f * s}},
              palette::PalmLeaf);
    }
    b.Add(S().ball, Place{p + glm::vec3(0.05f * s, -0.06f * s, 0.04f * s), {}, glm::vec3(0.09f * s)},
          palette::DarkWood);
}

void Bush(MeshBuilder& b, const glm::vec3& at, float s, const glm::vec3& color) {
    // The centre is at 0.1 s but half the height is 0.15 s, so the lowest third of the radius sits
    // in the ground.
    b.Add(S().ball, Place{at + glm::vec3(0, 0.1f * s, 0), {0, 30, 0}, {0.42f * s, 0.3f * s, 0.42f * s}}, color);
}

void House(MeshBuilder& b, const Place& at, float w, float d, float h, const glm::vec3& wall, const glm::vec3& roof,
           bool lit) {
    // The house is modelled with its floor's centre at the origin and its front toward +z; this
    // matrix then carries every part to its spot.
    const glm::mat4 m = at.Matrix();
    const float roofH = h * 0.7f;
    b.Add(S().box, m, Stand({0, 0, 0}, {w, h, d}), wall);
    b.Add(S().roof, m, Place{{0, h + roofH * 0.5f, 0}, {}, {w * 1.14f, roofH, d * 1.22f}}, roof);
    // Spans 0.15 to 0.95 of the roof's height, so its foot is hidden in the roof and its top stays
    // just under the ridge.
    b.Add(S().box, m, Place{{0.26f * w, h + roofH * 0.55f, -0.18f * d}, {}, {0.13f * w, roofH * 0.8f, 0.13f * w}},
          palette::DarkRock);
    // Half sunk into the wall: the back lies 0.01 inside and the front 0.03 outside, so no two
    // faces share a plane and flicker. The windows do the same.
    b.Add(S().box, m, Stand({0, 0, d * 0.5f + 0.01f}, {0.22f * w, 0.52f * h, 0.04f}), palette::Door);
    const glm::vec3 glass = lit ? palette::Lamp : palette::Window;
    // Colour and submesh have to change together, since the submesh is what marks the glass as
    // glowing.
    const int32_t sub = lit ? 1 : 0;
    for (const float x : {-0.3f, 0.3f})
        b.Add(S().box, m, Place{{x * w, 0.62f * h, d * 0.5f + 0.01f}, {}, {0.17f * w, 0.2f * h, 0.04f}}, glass, sub);
    b.Add(S().box, m, Place{{w * 0.5f + 0.01f, 0.62f * h, 0}, {}, {0.04f, 0.2f * h, 0.2f * d}}, glass, sub);
}

void WindmillTower(MeshBuilder& b, const Place& at) {
    const glm::mat4 m = at.Matrix();
    b.Add(S().mill, m, Place{{0, 0.75f, 0}, {}, glm::vec3(1.0f)}, palette::Wall);
    // The cap's base at 1.495 dips just under the tower's top at 1.5. 22.5 degrees is half a side
    // of the eight-sided cone.
    b.Add(S().cone8, m, Place{{0, 1.5f + 0.22f, 0}, {0, 22.5f, 0}, {0.74f, 0.45f, 0.74f}}, palette::RoofRed);
    b.Add(S().box, m, Stand({0, 0, 0.39f}, {0.18f, 0.32f, 0.05f}, {8, 0, 0}), palette::Door);
    b.Add(S().box, m, Place{{0, 0.95f, 0.33f}, {10, 0, 0}, {0.12f, 0.14f, 0.04f}}, palette::Window);
}

glm::vec3 WindmillHub() {
    // Given in the tower's own space. The depth of 0.38 keeps the hub in front of the cap, whose
    // radius is 0.37.
    return {0, 1.42f, 0.38f};
}

void WindmillBlades(MeshBuilder& b) {
    // The blades are modelled around the hub at the origin, apart from the tower, so they can be
    // turned about z on their own. The 90 degrees lay the axle along that axis.
    b.Add(S().cyl8, Place{{0, 0, 0.02f}, {90, 0, 0}, {0.14f, 0.1f, 0.14f}}, palette::DarkWood);
    for (int k = 0; k < 4; ++k) {
        // Four arms at 15, 105, 195 and 285 degrees. The sail is set to one side of its arm within
        // this turned frame, so all four trail the same way round.
        const glm::mat4 arm = Place{{0, 0, 0.05f}, {0, 0, 90.0f * static_cast<float>(k) + 15.0f}, glm::vec3(1)}.Matrix();
        b.Add(S().box, arm, Place{{0, 0.42f, 0}, {}, {0.05f, 0.8f, 0.03f}}, palette::Wood);
        b.Add(S().box, arm, Place{{0.12f, 0.5f, 0.01f}, {}, {0.2f, 0.56f, 0.02f}}, palette::Sail);
    }
}

void Lighthouse(MeshBuilder& b, const Place& at, bool lit) {
    const glm::mat4 m = at.Matrix();
    const int bands = 5;
    const float bandH = 0.36f;
    for (int i = 0; i < bands; ++i) {
        // Each band begins at the radius where the one below ended, 0.42 to 0.396 and then 0.396
        // to 0.372, so the tower tapers without steps. The radii differ per band, hence no shared
        // shape.
        const float r0 = 0.42f - 0.024f * static_cast<float>(i), r1 = r0 - 0.024f;
        b.Add(Mesh::SegmentedCylinder(r0, r1, bandH, 10, 1), m,
              Place{{0, bandH * (static_cast<float>(i) + 0.5f), 0}, {}, glm::vec3(1)},
              i % 2 == 0 ? palette::Wall : palette::StripeRed);
    }
    // 1.8 with these numbers; gallery, lamp and roof are stacked from here, so a change in bands
    // moves them along.
    const float top = bandH * bands;
    b.Add(S().cyl10, m, Place{{0, top + 0.03f, 0}, {}, {0.78f, 0.06f, 0.78f}}, palette::DarkRock);
    b.Add(S().cyl10, m, Place{{0, top + 0.21f, 0}, {}, {0.42f, 0.3f, 0.42f}}, palette::Lamp, lit ? 1 : 0);
    b.Add(S().cone10, m, Place{{0, top + 0.5f, 0}, {}, {0.6f, 0.3f, 0.6f}}, palette::RoofRed);
    b.Add(S().box, m, Stand({0, 0, 0.4f}, {0.16f, 0.3f, 0.05f}), palette::Door);
}

void Dock(MeshBuilder& b, const Place& at, float length) {
    const glm::mat4 m = at.Matrix();
    // Rounds down: a length of 1.5 gives 7 planks, and one below 0.2 gives none. The dock starts
    // at the origin and runs toward +z.
    const int planks = static_cast<int>(length / 0.2f);
    for (int i = 0; i < planks; ++i)
        b.Add(S().box, m, Place{{0, 0.12f, 0.1f + 0.2f * static_cast<float>(i)}, {}, {0.8f, 0.05f, 0.17f}},
              i % 3 == 1 ? palette::DarkWood : palette::Wood);
    // A post goes in pairs at 0.3, 0.9 and so on while short of the end. It reaches from -0.395,
    // under the water, to 0.155, just above the planks' top at 0.145.
    for (float z = 0.3f; z < length; z += 0.6f)
        for (const float x : {-0.36f, 0.36f})
            b.Add(S().cyl6, m, Place{{x, -0.12f, z}, {}, {0.09f, 0.55f, 0.09f}}, palette::DarkWood);
}

void Boat(MeshBuilder& b, const Place& at, const glm::vec3& hull) {
    const glm::mat4 m = at.Matrix();
    b.Add(S().box, m, Place{{0, 0.04f, 0}, {}, {0.42f, 0.18f, 0.86f}}, hull);
    // The bow is a roof laid on its side: the turns point its height along +z and stand its width
    // upright. So 0.18 matches the hull's height and 0.42 is the length, from z 0.31 to 0.73, past
    // the hull's end at 0.43.
    b.Add(S().roof, m, Place{{0, 0.04f, 0.52f}, {0, 90, 90}, {0.18f, 0.42f, 0.2f}}, hull);
    b.Add(S().box, m, Place{{0, 0.15f, 0}, {}, {0.46f, 0.04f, 0.9f}}, palette::DarkWood);
    b.Add(S().cyl5, m, Place{{0, 0.6f, -0.05f}, {}, {0.05f, 0.9f, 0.05f}}, palette::Wood);
    b.Add(S().roof, m, Place{{0, 0.66f, 0.1f}, {}, {0.02f, 0.45f, 0.7f}}, palette::Sail);
}

void Fence(MeshBuilder& b, const glm::vec3& from, const glm::vec3& to, int32_t posts) {
    const glm::vec3 d = to - from;
    // Taken from z toward x because the rails are long in z: a fence along +x gives atan2(2, 0),
    // 90 degrees.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    for (int i = 0; i < posts; ++i) {
        // A single post stands at the start, which also avoids dividing by zero.
        const float t = posts > 1 ? static_cast<float>(i) / static_cast<float>(posts - 1) : 0.0f;
        b.Add(S().box, Stand(from + d * t, {0.06f, 0.3f, 0.06f}, {0, yaw, 0}), palette::Wood);
    }
    // The rails are level at the mean height of both ends, so the ends should be equally high.
    const glm::vec3 mid = (from + to) * 0.5f;
    for (const float y : {0.12f, 0.24f})
        b.Add(S().box, Place{mid + glm::vec3(0, y, 0), {0, yaw, 0}, {0.03f, 0.04f, glm::length(d)}}, palette::DarkWood);
}

void Well(MeshBuilder& b, const glm::vec3& at) {
    b.Add(S().cyl8, Stand(at, {0.5f, 0.3f, 0.5f}), palette::Rock);
    // Its top at 0.31 stands 0.01 above the solid stone drum, or the water would be hidden inside.
    b.Add(S().cyl8, Place{at + glm::vec3(0, 0.29f, 0), {}, {0.38f, 0.04f, 0.38f}}, palette::Water);
    for (const float x : {-0.21f, 0.21f})
        b.Add(S().box, Stand(at + glm::vec3(x, 0, 0), {0.05f, 0.62f, 0.05f}), palette::DarkWood);
    b.Add(S().roof, Place{at + glm::vec3(0, 0.72f, 0), {0, 90, 0}, {0.5f, 0.2f, 0.62f}}, palette::RoofRed);
}

void Lantern(MeshBuilder& b, const glm::vec3& at, bool lit) {
    b.Add(S().cyl5, Stand(at, {0.05f, 0.6f, 0.05f}), palette::DarkWood);
    // The lamp keeps its colour by day; being lit changes the submesh alone.
    b.Add(S().box, Place{at + glm::vec3(0, 0.66f, 0), {0, 45, 0}, {0.11f, 0.13f, 0.11f}}, palette::Lamp, lit ? 1 : 0);
    b.Add(S().cone4, Place{at + glm::vec3(0, 0.77f, 0), {0, 0, 0}, {0.17f, 0.09f, 0.17f}}, palette::DarkRock);
}

void Tower(MeshBuilder& b, const Place& at, bool lit) {
    const glm::mat4 m = at.Matrix();
    b.Add(Mesh::SegmentedCylinder(0.5f, 0.44f, 1.6f, 8, 1), m, Place{{0, 0.8f, 0}, {}, glm::vec3(1)}, palette::Rock);
    for (int k = 0; k < 8; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / 8.0f;
        // A yaw of -a turns the box's x axis outward at angle a, so each block faces away from the
        // centre. They rest on the wall's top at 1.6.
        b.Add(S().box, m, Place{{0.42f * std::cos(a), 1.68f, 0.42f * std::sin(a)}, {0, -glm::degrees(a), 0},
                                {0.14f, 0.16f, 0.12f}},
              palette::DarkRock);
    }
    b.Add(S().box, m, Stand({0, 0, 0.47f}, {0.2f, 0.36f, 0.05f}), palette::Door);
    b.Add(S().box, m, Place{{0, 1.1f, 0.45f}, {}, {0.12f, 0.2f, 0.05f}}, lit ? palette::Lamp : palette::Window,
          lit ? 1 : 0);
    b.Add(S().cone8, m, Place{{0, 1.98f, 0}, {0, 22.5f, 0}, {0.7f, 0.5f, 0.7f}}, palette::RoofPlum);
}

void Bridge(MeshBuilder& b, const Place& at, float length) {
    const glm::mat4 m = at.Matrix();
    // Rounds down, then spreads the planks over the whole length: 2.0 gives 11 planks about 0.182
    // apart. Below 0.18 there are none, and the division in the loop is not reached.
    const int planks = static_cast<int>(length / 0.18f);
    for (int i = 0; i < planks; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(planks);
        // Half a sine wave: nearly flat at the banks and 0.25 high in the middle. Unlike the dock,
        // the bridge is centred on its origin.
        const float y = 0.25f * std::sin(t * kPi);
        b.Add(S().box, m, Place{{0, y + 0.08f, (t - 0.5f) * length}, {}, {0.6f, 0.05f, 0.15f}},
              i % 2 ? palette::Wood : palette::DarkWood);
    }
    // The rails are straight, so they meet the planks only near the crown, whose top is at 0.355
    // while the rail begins at 0.34.
    for (const float x : {-0.3f, 0.3f})
        b.Add(S().box, m, Place{{x, 0.36f, 0}, {}, {0.04f, 0.04f, length * 0.8f}}, palette::DarkWood);
}

void Stall(MeshBuilder& b, const Place& at, const glm::vec3& awning) {
    const glm::mat4 m = at.Matrix();
    b.Add(S().box, m, Stand({0, 0, 0}, {0.8f, 0.35f, 0.45f}), palette::Wood);
    for (const float x : {-0.36f, 0.36f})
        b.Add(S().box, m, Stand({x, 0, 0.18f}, {0.05f, 0.75f, 0.05f}), palette::DarkWood);
    b.Add(S().roof, m, Place{{0, 0.85f, 0}, {}, {0.95f, 0.22f, 0.65f}}, awning);
    // With radius 0.07 at height 0.4 the goods sink 0.02 into the counter's top at 0.35, so they
    // do not seem to float.
    b.Add(S().ball, m, Place{{-0.18f, 0.4f, 0.05f}, {}, glm::vec3(0.14f)}, palette::Yellow);
    b.Add(S().ball, m, Place{{0.12f, 0.4f, 0.02f}, {}, glm::vec3(0.14f)}, palette::StripeRed);
}

void Flowers(MeshBuilder& b, const glm::vec3& at, uint32_t seed) {
    for (uint32_t i = 0; i < 7; ++i) {
        // Angle and distance come from different seeds so they do not follow each other, and the
        // distance stays between 0.1 and 0.4. Seeds one apart share numbers, as the distances of
        // one patch are the angles of the next.
        const float a = Hash01(seed, i) * 2 * kPi, r = 0.1f + 0.3f * Hash01(seed + 1, i);
        b.Add(S().ball, Place{at + glm::vec3(r * std::cos(a), 0.05f, r * std::sin(a)), {}, glm::vec3(0.09f)},
              i % 2 == 0 ? palette::Flower : palette::Yellow);
    }
}

} // namespace tools
