/*
 * Builds the mascot's prefab as JSON text together with the mesh file it refers to, and hands both
 * back in memory. Three meshes are baked with MeshBuilder, Part wraps them into a tree of nodes,
 * and Track and State describe the motions as curves that point at those nodes by path. Names hold
 * it together: a renamed node must be renamed in the track paths as well, and a MeshFilter refers
 * to its mesh by the name given to the builder. The head and arm meshes are modelled around their
 * joints, so a plain rotation track swings them about the neck or shoulder.
 */
#include "tools/islandgen/Mascot.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/LayerMask.h"
#include "engine/render/MeshFile.h"
#include "tools/islandgen/MeshBuilder.h"
#include "tools/islandgen/Scenery.h"

namespace tools {
namespace {

using json = nlohmann::ordered_json;
using Keys = std::vector<std::pair<float, float>>;

// Serves both as the asset named in each MeshFilter and as the file name MakeMascot writes, so the
// two stay in step.
constexpr const char* kMeshFile = "NailMan.mesh";
// Applied once, on the Model node. Unscaled, the hat's top lies at 0.32 + 0.275 = 0.595, so the
// scaled figure is about 1.13 units tall.
constexpr float kModelScale = 1.9f;
const int32_t kLayer = engine::LayerMask::NameToLayer("SceneItem");

// Where the parts hang on the body: the neck and the shoulders.
constexpr glm::vec3 kNeck{0.0f, 0.32f, 0.0f};
// An arm of radius 0.03 at x 0.13 reaches in to 0.10, inside the overalls' radius of 0.115, so no
// gap shows at the shoulder.
constexpr glm::vec3 kShoulderL{-0.13f, 0.29f, 0.0f};
constexpr glm::vec3 kShoulderR{0.13f, 0.29f, 0.0f};

// One animated property of a part, its keys eased in and out (flat tangents).
json Track(const std::string& path, const char* property, const Keys& keys) {
    // Starts as an array so that an empty key list would be written as [] and not as null.
    json list = json::array();
    for (const auto& [time, value] : keys)
        list.push_back({{"time", time}, {"value", value}, {"inTangent", 0}, {"outTangent", 0}});
    return {{"path", path}, {"type", "Transform"}, {"property", property}, {"curve", {{"keys", list}}}};
}

// The length is passed in and not taken from the keys, so a change of timing has to be made in
// both places.
json State(const std::string& name, float length, bool loop, json tracks) {
    return {{"name", name},
            {"clip", {{"name", name}, {"wrapMode", loop ? "Loop" : "Once"}, {"length", length}, {"curves", std::move(tracks)}}}};
}

// The arms hang a little apart at rest: the left one turned by -6 degrees about z, the right by 6.
constexpr float kArmRest = 6.0f;

// The animator's states, one per motion, each starting and ending in the rest pose.
json States() {
    json s = json::array();
    // Ends on the value it began with, so a looping state has no jump. The peak is halfway: with
    // length 2.4 the body is 4% taller at 1.2 s, and head and arms stretch along because they hang
    // under Body.
    const auto breathe = [](float length) {
        return Track("Model/Body", "localScale.y", {{0, 1}, {length / 2, 1.04f}, {length, 1}});
    };
    // The Animator's defaultState in MakeMascot refers to this state by name.
    s.push_back(State("NailManIdle", 2.0f, true,
                      json::array({breathe(2.0f), Track("Model/Body/ArmL", "localEulerAngles.z", {{0, -kArmRest}, {1, -10}, {2, -kArmRest}}),
                                   Track("Model/Body/ArmR", "localEulerAngles.z", {{0, kArmRest}, {1, 10}, {2, kArmRest}})})));
    s.push_back(State("NailManIdle2", 2.4f, true,
                      json::array({breathe(2.4f),
                                   Track("Model/Body/Head", "localEulerAngles.z", {{0, 0}, {0.6f, 8}, {1.2f, 0}, {1.8f, -8}, {2.4f, 0}})})));
    // The right arm's positive angles swing it outward and up, so 150 is a raised hand that then
    // waves between 120 and 155. The small hop is over by 0.4 s while the wave goes on.
    s.push_back(State("NailManHi", 1.6f, false,
                      json::array({Track("Model/Body/ArmR", "localEulerAngles.z",
                                         {{0, kArmRest}, {0.3f, 150}, {0.5f, 120}, {0.7f, 155}, {0.9f, 120}, {1.1f, 155}, {1.45f, kArmRest}}),
                                   Track("Model/Body/Head", "localEulerAngles.z", {{0, 0}, {0.4f, -8}, {1.2f, -8}, {1.6f, 0}}),
                                   Track("Model/Body", "localPosition.y", {{0, 0}, {0.2f, 0.04f}, {0.4f, 0}})})));
    // 360 degrees is the same pose as 0, so the turn ends at rest without a turn back.
    s.push_back(State("NailManCircle", 1.2f, false,
                      json::array({Track("Model/Body", "localEulerAngles.y", {{0, 0}, {1.2f, 360}}),
                                   Track("Model/Body/ArmL", "localEulerAngles.z", {{0, -kArmRest}, {0.3f, -45}, {0.9f, -45}, {1.2f, -kArmRest}}),
                                   Track("Model/Body/ArmR", "localEulerAngles.z", {{0, kArmRest}, {0.3f, 45}, {0.9f, 45}, {1.2f, kArmRest}})})));
    // Shared by both arms so they reach forward together: a negative angle about x brings a
    // hanging arm toward +z, the side the face is on.
    const Keys forward = {{0, 0}, {0.2f, -70}, {1.0f, -70}, {1.2f, 0}};
    // The y tracks have opposite signs, which brings the hands toward each other three times, at
    // 0.35, 0.65 and 0.95 s, while the shared x curve holds the arms out.
    s.push_back(State("NailManClap", 1.2f, false,
                      json::array({Track("Model/Body/ArmL", "localEulerAngles.x", forward), Track("Model/Body/ArmR", "localEulerAngles.x", forward),
                                   Track("Model/Body/ArmL", "localEulerAngles.y", {{0.2f, 0}, {0.35f, 35}, {0.5f, 0}, {0.65f, 35}, {0.8f, 0}, {0.95f, 35}, {1.1f, 0}}),
                                   Track("Model/Body/ArmR", "localEulerAngles.y", {{0.2f, 0}, {0.35f, -35}, {0.5f, 0}, {0.65f, -35}, {0.8f, 0}, {0.95f, -35}, {1.1f, 0}})})));
    // Two neighbouring keys of equal value with flat tangents hold the pose, here from 0.4 to 0.9
    // s on one side and from 1.3 to 1.6 s on the other.
    s.push_back(State("NailManLook", 1.8f, false,
                      json::array({Track("Model/Body/Head", "localEulerAngles.y", {{0, 0}, {0.4f, 45}, {0.9f, 45}, {1.3f, -45}, {1.6f, -45}, {1.8f, 0}})})));
    // The two strokes about x fall between 0.3 and 1.1 s, inside the time the arm is held at 160,
    // so the hand moves only while it is up.
    s.push_back(State("NailManScratch", 1.6f, false,
                      json::array({Track("Model/Body/ArmR", "localEulerAngles.z", {{0, kArmRest}, {0.3f, 160}, {1.3f, 160}, {1.6f, kArmRest}}),
                                   Track("Model/Body/ArmR", "localEulerAngles.x", {{0.3f, 0}, {0.5f, -20}, {0.7f, 0}, {0.9f, -20}, {1.1f, 0}}),
                                   Track("Model/Body/Head", "localEulerAngles.z", {{0, 0}, {0.3f, 10}, {1.3f, 10}, {1.6f, 0}})})));
    // Three downstrokes between -80 and -40, with the body bent forward by 8 degrees from 0.3 to
    // 1.3 s.
    s.push_back(State("NailManWrench", 1.6f, false,
                      json::array({Track("Model/Body/ArmR", "localEulerAngles.x",
                                         {{0, 0}, {0.25f, -80}, {0.5f, -40}, {0.75f, -80}, {1.0f, -40}, {1.25f, -80}, {1.6f, 0}}),
                                   Track("Model/Body", "localEulerAngles.x", {{0, 0}, {0.3f, 8}, {1.3f, 8}, {1.6f, 0}})})));
    // Body and arms peak together at 0.4 s. The height is in Model's scaled space, so 0.25 lifts
    // the figure by 0.475 units.
    s.push_back(State("NailManJump", 0.8f, false,
                      json::array({Track("Model/Body", "localPosition.y", {{0, 0}, {0.4f, 0.25f}, {0.8f, 0}}),
                                   Track("Model/Body/ArmL", "localEulerAngles.z", {{0, -kArmRest}, {0.4f, -60}, {0.8f, -kArmRest}}),
                                   Track("Model/Body/ArmR", "localEulerAngles.z", {{0, kArmRest}, {0.4f, 60}, {0.8f, kArmRest}})})));
    s.push_back(State("NailManSnap", 0.6f, false,
                      json::array({Track("Model/Body/ArmR", "localEulerAngles.z", {{0, kArmRest}, {0.2f, 90}, {0.4f, 90}, {0.6f, kArmRest}})})));
    // The boots are baked into the torso mesh, so there are no legs to move: the walk is a bob on
    // each half of the cycle with a lean to one side, then to the other.
    s.push_back(State("NailManWalk", 1.0f, true,
                      json::array({Track("Model/Body", "localPosition.y", {{0, 0}, {0.25f, 0.03f}, {0.5f, 0}, {0.75f, 0.03f}, {1, 0}}),
                                   Track("Model/Body", "localEulerAngles.z", {{0, 0}, {0.25f, 4}, {0.5f, 0}, {0.75f, -4}, {1, 0}})})));
    return s;
}

// It pops in: from nothing past its size and back.
json AppearClip() {
    // Overshoots to 1.15, dips to 0.95 and settles at 1 on the clip's last moment, 0.5 s. Starting
    // at 0.01 and not at 0 keeps the scale invertible.
    const Keys keys = {{0, 0.01f}, {0.3f, 1.15f}, {0.42f, 0.95f}, {0.5f, 1}};
    json tracks = json::array();
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        tracks.push_back(Track("", axis, keys));
    return json::array({{{"name", "Appear"}, {"clip", {{"name", "Appear"}, {"wrapMode", "Once"}, {"length", 0.5}, {"curves", tracks}}}}});
}

std::shared_ptr<engine::Mesh> BodyMesh(const std::shared_ptr<engine::Mesh>& cyl, const std::shared_ptr<engine::Mesh>& hex) {
    namespace p = palette;
    MeshBuilder b("body");
    for (const float x : {-0.055f, 0.055f}) {
        b.Add(cyl, Place{{x, 0.06f, 0.0f}, {}, {0.09f, 0.12f, 0.1f}}, p::DarkWood); // boots and legs
    }
    b.Add(cyl, Place{{0.0f, 0.22f, 0.0f}, {}, {0.23f, 0.2f, 0.21f}}, p::RoofBlue); // overalls
    // Slightly wider than the overalls, 0.24 against 0.23, or it would vanish inside them.
    b.Add(cyl, Place{{0.0f, 0.13f, 0.0f}, {}, {0.24f, 0.03f, 0.22f}}, p::DarkWood); // belt
    // A nut on the chest, the game's own emblem.
    b.Add(hex, Place{{0.0f, 0.24f, 0.1f}, {90, 0, 0}, {0.08f, 0.025f, 0.08f}}, p::Yellow);
    return b.Build();
}

// The origin is the neck. The ball's lowest point is at 0.11 - 0.115 = -0.005, so the head sinks a
// hair into the torso and stays joined when it tilts.
std::shared_ptr<engine::Mesh> HeadMesh(const std::shared_ptr<engine::Mesh>& ball, const std::shared_ptr<engine::Mesh>& cyl) {
    namespace p = palette;
    MeshBuilder b("head");
    b.Add(ball, Place{{0.0f, 0.11f, 0.0f}, {}, glm::vec3(0.23f)}, p::WallPeach);
    for (const float x : {-0.045f, 0.045f}) {
        b.Add(ball, Place{{x, 0.12f, 0.1f}, {}, glm::vec3(0.035f)}, p::Door);          // eyes
        b.Add(ball, Place{{x * 1.7f, 0.085f, 0.085f}, {}, glm::vec3(0.03f)}, p::Flower); // cheeks
    }
    b.Add(ball, Place{{0.0f, 0.2f, 0.0f}, {}, {0.22f, 0.15f, 0.22f}}, p::Yellow); // the hard hat
    // Moved forward by 0.02, so it juts out to z 0.16 above the eyes but only to -0.12 behind.
    b.Add(cyl, Place{{0.0f, 0.19f, 0.02f}, {}, {0.27f, 0.025f, 0.28f}}, p::Yellow);  // its brim
    return b.Build();
}

// Hangs down from the shoulder at the origin and has nothing that tells left from right, so one
// mesh serves both arms.
std::shared_ptr<engine::Mesh> ArmMesh(const std::shared_ptr<engine::Mesh>& ball, const std::shared_ptr<engine::Mesh>& cyl) {
    namespace p = palette;
    MeshBuilder b("arm");
    b.Add(cyl, Place{{0.0f, -0.065f, 0.0f}, {}, {0.06f, 0.13f, 0.06f}}, p::RoofBlue);
    b.Add(ball, Place{{0.0f, -0.14f, 0.0f}, {}, glm::vec3(0.065f)}, p::WallPeach);
    return b.Build();
}

// The parts are coloured by their vertices; the ice material frosts them over.
json BodyMaterial() { return {{"shader", "Custom/Island"}, {"color", json::array({1, 1, 1, 1})}}; }
// Differs from the body's material in the tint alone, with red lowered most. The numbers are
// doubles, so they are written as 0.72 and not as a widened float.
json IceMaterial() { return {{"shader", "Custom/Island"}, {"color", json::array({0.72, 0.88, 1, 1})}}; }

// A null mesh gives a bare group node with a Transform and nothing to draw. The Transform must
// stay the first component, because MakeMascot reaches for it by index.
json Part(const std::string& name, const glm::vec3& at, const engine::Mesh* mesh, json children = json::array()) {
    json components = json::array({{{"type", "Transform"}, {"fields", {{"localPosition", json::array({at.x, at.y, at.z})}}}}});
    if (mesh != nullptr) {
        // Refers to the mesh by file and name, so names within the file have to differ.
        components.push_back({{"type", "MeshFilter"}, {"fields", {{"mesh", {{"asset", kMeshFile}, {"mesh", mesh->name()}}}}}});
        components.push_back({{"type", "MeshRenderer"}, {"fields", {{"materials", json::array({BodyMaterial()})}}}});
    }
    return {{"name", name}, {"layer", kLayer}, {"components", components}, {"children", std::move(children)}};
}

} // namespace

std::vector<IslandFile> MakeMascot() {
    const auto ball = engine::Mesh::Sphere(0.5f, 5, 10);
    const auto cyl = engine::Mesh::Cylinder(0.5f, 1.0f, 10);
    const auto hex = engine::Mesh::Cylinder(0.5f, 1.0f, 6);
    const auto body = BodyMesh(cyl, hex);
    const auto head = HeadMesh(ball, cyl);
    const auto arm = ArmMesh(ball, cyl);

    // The four parts are siblings under Body, which has no mesh of its own. A track on Body
    // therefore carries them all, while one on Head or an arm moves that part alone.
    json parts = json::array({Part("Torso", glm::vec3(0.0f), body.get()), Part("Head", kNeck, head.get()),
                              Part("ArmL", kShoulderL, arm.get()), Part("ArmR", kShoulderR, arm.get())});
    // The scale is added afterwards through children[0] and components[0]. Indexing past the end
    // of a JSON array adds to it and does not fail, so a changed order or nesting would silently
    // put the scale in the wrong place.
    json root = {{"name", "NailMan"},
                 {"layer", kLayer},
                 {"components",
                  json::array({{{"type", "Animator"}, {"fields", {{"defaultState", "NailManIdle"}, {"states", States()}}}},
                               {{"type", "Animation"},
                                {"fields", {{"playAutomatically", false}, {"clip", "Appear"}, {"clips", AppearClip()}}}},
                               {{"type", "NailManMono"},
                                {"fields",
                                 {{"animator", ""}, {"m_AppearAni", ""}, {"m_Mat", BodyMaterial()}, {"m_IceMat", IceMaterial()}}}}})},
                 {"children", json::array({Part("Model", glm::vec3(0.0f), nullptr, json::array({Part("Body", glm::vec3(0.0f), nullptr, parts)}))})}};
    // Built small and scaled as one, so it stands about as tall as a cottage.
    root["children"][0]["components"][0]["fields"]["localScale"] = json::array({kModelScale, kModelScale, kModelScale});
    // ordered_json keeps keys in the order they were added, so the same input gives the same text.
    const std::string text = root.dump(1) + "\n";
    return {{"island/prefabs/NailMan.prefab", {text.begin(), text.end()}},
            {std::string("island/prefabs/") + kMeshFile, engine::MeshLibrary::Encode({body, head, arm})}};
}

} // namespace tools
