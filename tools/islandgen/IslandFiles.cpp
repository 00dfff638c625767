/*
 * Turns an island design into the files of its bundles: scene prefab, mesh library, scene
 * settings, a preview model, music and step sounds. MakeIslandFiles first runs the design's
 * drawing functions to get meshes, then writes JSON objects that refer to those meshes by file and
 * name, then merges the same meshes into the preview and last synthesises the audio. Small helpers
 * return JSON fragments that are nested into the prefab. Names tie the results together: animation
 * paths, step paths and sound file names must match the object names and step ids used here.
 */
#include "tools/islandgen/IslandFiles.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/LayerMask.h"
#include "engine/render/MeshFile.h"
#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Synth.h"

namespace tools {
namespace {

using json = nlohmann::ordered_json;

// Prefabs store layers as numbers; looking them up by name once keeps them in line with the
// engine's own table.
const int32_t kSceneItemLayer = engine::LayerMask::NameToLayer("SceneItem");
const int32_t kWaterLayer = engine::LayerMask::NameToLayer("Water");
// How far from the island's middle the mascot may stand.
constexpr float kMascotReach = 3.3f;

std::vector<uint8_t> ToBytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Keeps four decimals: 0.123456 becomes 0.1235, so smaller differences do not reach the prefabs.
float Round(float v) {
    return std::round(v * 10000.0f) / 10000.0f;
}

json Vec(const glm::vec3& v) {
    return json::array({Round(v.x), Round(v.y), Round(v.z)});
}

// Flat tangents are the default, which eases the curve in and out of each key; steady motion needs
// the slopes passed in.
json Key(float time, float value, float in = 0.0f, float out = 0.0f) {
    return {{"time", time}, {"value", value}, {"inTangent", in}, {"outTangent", out}};
}

json Curve(std::initializer_list<json> keys) {
    json list = json::array();
    for (const json& k : keys)
        list.push_back(k);
    return {{"keys", list}};
}

// One curve on all three axes scales evenly. The path names the Hit object that StepObject puts
// below the animator.
json ScaleCurves(const json& curve) {
    json curves = json::array();
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        curves.push_back({{"path", "Hit"}, {"type", "Transform"}, {"property", axis}, {"curve", curve}});
    return curves;
}

// The four states every step model has: it pops up, waits while being built, bounces when done and
// then idles, moving its moving part if it has one.
json StepStates(StepMotion motion) {
    json states = json::array();
    // Grows from 0.01 past full size to 1.12, dips to 0.96 and settles at 1 exactly when the 0.6
    // second clip ends.
    states.push_back({{"name", "Appear"},
                      {"clip",
                       {{"name", "Appear"},
                        {"wrapMode", "Once"},
                        {"length", 0.6},
                        {"curves", ScaleCurves(Curve({Key(0, 0.01f), Key(0.35f, 1.12f), Key(0.5f, 0.96f), Key(0.6f, 1)}))}}}});
    states.push_back({{"name", "BuildIdle"},
                      {"clip", {{"name", "BuildIdle"}, {"wrapMode", "Loop"}, {"length", 1.0}, {"curves", json::array()}}}});
    states.push_back({{"name", "Complete"},
                      {"clip",
                       {{"name", "Complete"},
                        {"wrapMode", "Once"},
                        {"length", 0.45},
                        {"curves", ScaleCurves(Curve({Key(0, 1), Key(0.15f, 1.15f), Key(0.3f, 0.95f), Key(0.45f, 1)}))}}}});
    json idle = json::array();
    float length = 1.0f;
    if (motion == StepMotion::Spin) {
        length = 4.0f;
        // A full turn of 360 degrees in 4 seconds is a slope of 90 at both keys, so the speed is
        // constant and the loop has no seam. A new length needs new tangents.
        idle.push_back({{"path", "Hit/Moving"},
                        {"type", "Transform"},
                        {"property", "localEulerAngles.z"},
                        {"curve", Curve({Key(0, 0, 90, 90), Key(4, 360, 90, 90)})}});
    } else if (motion == StepMotion::Bob) {
        // The boat bobs through its own motions (BoatMotions), one of them with its bell.
        length = 3.0f;
    }
    states.push_back({{"name", "CompleteIdle"},
                      {"clip", {{"name", "CompleteIdle"}, {"wrapMode", "Loop"}, {"length", length}, {"curves", idle}}}});
    return states;
}

// A boat's motions, played in turn by its IslandAniModelHelper: a gentle bob, then a wider roll
// that rings its bell (the sound of motion 1).
json BoatMotions() {
    // The empty path is the animator's own object. The height curve sets localPosition.y outright,
    // from 0 to rise and back, so it suits a moving part whose pivot height is 0, as BoatStep
    // leaves it.
    const auto bob = [](const char* name, float rise, float roll) {
        json curves = json::array({{{"path", ""}, {"type", "Transform"}, {"property", "localPosition.y"},
                                    {"curve", Curve({Key(0, 0), Key(1.5f, rise), Key(3, 0)})}},
                                   {{"path", ""}, {"type", "Transform"}, {"property", "localEulerAngles.z"},
                                    {"curve", Curve({Key(0, -roll), Key(1.5f, roll), Key(3, -roll)})}}});
        return json{{"name", name}, {"clip", {{"name", name}, {"wrapMode", "Once"}, {"length", 3.0}, {"curves", curves}}}};
    };
    return json::array({bob("Ani0", 0.06f, 3.0f), bob("Ani1", 0.08f, 7.0f)});
}

// The motions of a moving part that have a sound of their own.
json SoundMotions(StepMotion motion) {
    // Used both for the scene asset's index list and for choosing which extra bell files to make,
    // so the two agree. The 1 is the index of Ani1 in BoatMotions.
    return motion == StepMotion::Bob ? json::array({1}) : json::array();
}

json Transform(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f)) {
    json fields = {{"localPosition", Vec(position)}};
    if (euler != glm::vec3(0.0f)) fields["localEulerAngles"] = Vec(euler);
    return {{"type", "Transform"}, {"fields", fields}};
}

json Materials(const engine::Mesh& mesh, bool night) {
    json materials = json::array();
    materials.push_back({{"shader", "Custom/Island"}, {"color", json::array({1, 1, 1, 1})}});
    if (mesh.subMeshCount() > 1) {
        // Windows and lamps: lit from within at night (beyond 1, so they bloom), a warm paint by day.
        const float glow = night ? 3.2f : 0.35f;
        // The tint keeps the ratio 1 to 0.78 to 0.4, so night gives 3.2, 2.496, 1.28 and day 0.35,
        // 0.273, 0.14.
        materials.push_back({{"shader", "Custom/Island"},
                             {"color", json::array({1, 1, 1, 1})},
                             {"colors", {{"_EmissionColor", json::array({Round(glow), Round(glow * 0.78f), Round(glow * 0.4f), 1})}}}});
    }
    return materials;
}

// The mesh is referred to by library file and mesh name, so the same mesh must also be encoded
// into that file under that name.
json ModelObject(const std::string& name, const std::string& meshFile, const engine::Mesh& mesh, bool night,
                 int32_t layer = kSceneItemLayer) {
    return {{"name", name},
            {"layer", layer},
            {"components",
             json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", {{"asset", meshFile}, {"mesh", mesh.name()}}}}}},
                          {{"type", "MeshRenderer"}, {"fields", {{"materials", Materials(mesh, night)}}}}})}};
}

// Seconds between two plays of a moving step's sound, set by its idle motion's length.
float StepSoundPause(StepMotion motion) {
    return motion == StepMotion::Spin ? 2.0f : 3.0f;
}

// Either pointer may be null: a boat has no fixed model, and a step without motion has no moving
// part.
struct BuiltStep {
    std::shared_ptr<engine::Mesh> model;
    std::shared_ptr<engine::Mesh> moving;
};

BuiltStep BuildStep(const StepDesign& step, int32_t stepId) {
    BuiltStep out;
    MeshBuilder model("step" + std::to_string(stepId));
    step.build(model);
    if (!model.empty()) out.model = model.Build();
    if (step.moving) {
        MeshBuilder moving("step" + std::to_string(stepId) + "_moving");
        step.moving(moving);
        out.moving = moving.Build();
    }
    return out;
}

// The highest point of a step, for its finish effect and bubble.
float TopOf(const BuiltStep& s) {
    // The 0.3 is a floor: a step 0.2 high counts as 0.3, one 1.2 high as 1.2.
    float top = 0.3f;
    for (const auto& m : {s.model, s.moving})
        if (m) top = std::max(top, m->bounds().max().y);
    return top;
}

// Nesting is Step, Ani, Hit, then Model and Moving. Hit takes the pop and bounce scaling for both
// parts, while FX_Finish stands beside Ani and so is not scaled with them.
json StepObject(const StepDesign& step, int32_t stepId, const BuiltStep& built, const std::string& meshFile, bool night) {
    json hit = {{"name", "Hit"}, {"layer", kSceneItemLayer}, {"children", json::array()}};
    if (built.model) hit["children"].push_back(ModelObject("Model", meshFile, *built.model, night));
    if (built.moving) {
        json moving = ModelObject("Moving", meshFile, *built.moving, night);
        // The pivot is the object's position, so its z rotation turns the part about that point.
        moving["components"].insert(moving["components"].begin(), Transform(step.movingPivot));
        // The moving part's sound, again after each pause: twice a turn of the blades, once a bob.
        if (step.motion != StepMotion::None)
            moving["components"].push_back(
                {{"type", "IslandSoundHelper"}, {"fields", {{"m_EndDelayTime", StepSoundPause(step.motion)}}}});
        // A boat runs its own animator on the moving part, since its step's idle clip has no
        // curves.
        if (step.motion == StepMotion::Bob) {
            moving["components"].push_back({{"type", "Animator"}, {"fields", {{"defaultState", "Ani0"}, {"states", BoatMotions()}}}});
            moving["components"].push_back({{"type", "IslandAniModelHelper"}});
        }
        hit["children"].push_back(moving);
    }
    const float top = TopOf(built);
    json ani = {{"name", "Ani"},
                {"layer", kSceneItemLayer},
                {"components", json::array({{{"type", "Animator"},
                                             {"fields", {{"defaultState", "BuildIdle"}, {"states", StepStates(step.motion)}}}}})},
                {"children", json::array({hit})}};
    // With a top of 1.2 the effect sits at 1.35, and the bubble, 0.45 above that as its child, at
    // 1.8.
    json finish = {{"name", "FX_Finish"},
                   {"layer", kSceneItemLayer},
                   {"components", json::array({Transform({0, top + 0.15f, 0})})},
                   {"children", json::array({{{"name", "BubblePos"},
                                              {"layer", kSceneItemLayer},
                                              {"components", json::array({Transform({0, 0.45f, 0})})}}})}};
    // Position and rotation are written but no scale, so a step's place must keep scale 1 for
    // scene and preview to match.
    return {{"name", "Step" + std::to_string(stepId)},
            {"layer", kSceneItemLayer},
            {"components", json::array({Transform(step.place.at, step.place.euler)})},
            {"children", json::array({ani, finish})}};
}

json SceneAsset(const IslandDesign& d) {
    json steps = json::array();
    for (size_t i = 0; i < d.steps.size(); ++i) {
        // Ids count from 1 and the path must equal the name StepObject gives, so both derive from
        // the same index; order runs 10, 20, 30.
        const int32_t id = static_cast<int32_t>(i) + 1;
        steps.push_back({{"stepName", d.steps[i].name},
                         {"buildProgressCurve", Curve({Key(0, 0, 1, 1), Key(1, 1, 1, 1)})},
                         {"path", "Step" + std::to_string(id)},
                         {"stepId", id},
                         {"order", id * 10},
                         {"buildAniWaitingTime", 0.3},
                         {"needCommonFinishEff", true},
                         {"isSmallHit", d.steps[i].smallHit},
                         {"needSoundAniIndex", SoundMotions(d.steps[i].motion)}});
    }
    return {{"sceneID", d.sceneId},
            {"sceneName", d.sceneName},
            {"sceneStepList", steps},
            {"canBuild", d.canBuild},
            {"isNight", d.night},
            {"intensityPostProcess", d.bloomIntensity}};
}

// A short looping tune per island: its key, tempo and voices chosen by the scene.
std::vector<double> IslandMusic(const IslandDesign& d) {
    constexpr int32_t kRate = 22050;
    const int32_t id = d.sceneId;
    // Night scenes run at a fixed 0.75 seconds a beat. By day the tempo is 92, 98, 104 or 110
    // beats a minute: scene 1 gives 98, so about 0.61 seconds.
    const double beat = d.night ? 0.75 : 60.0 / (92.0 + 6.0 * (id % 4));
    const int32_t bars = 4;
    Synth s(kRate, bars * 4 * beat);
    s.SetWrap(true);
    // Multiplying by 5 and wrapping at 12 spreads the keys within one octave: scene 1 gets note
    // 53, scene 2 gets 58, scene 3 gets 51.
    const int32_t root = 48 + (id * 5) % 12;
    // Major by day, minor at night; the four bars walk I, vi, IV, V (or i, VI, iv, v).
    const int32_t third = d.night ? 3 : 4;
    const int32_t roots[4] = {0, d.night ? 8 : 9, 5, 7};
    // Semitones above the root in half-beat steps; 0 is a rest, so the root itself appears as 12.
    const int32_t melody[4][8] = {{12, 0, 16, 0, 19, 16, 14, 0}, {16, 0, 14, 12, 0, 9, 12, 0},
                                  {17, 0, 16, 0, 14, 0, 12, 14}, {14, 0, 11, 0, 7, 0, 0, 0}};
    for (int32_t b = 0; b < bars; ++b) {
        const double at = b * 4 * beat;
        const int32_t r = root + roots[b];
        const bool minorChord = (b == 1) != d.night;
        for (const int32_t n : {r, r + (minorChord ? 3 : third), r + 7})
            s.Keys(at, Synth::MidiToHz(n + 12), 0.07, 4 * beat * 0.95);
        // Beat one takes the chord root an octave down, beat three the fifth above that.
        s.Bass(at, Synth::MidiToHz(r - 12), 0.28, beat * 1.6);
        s.Bass(at + 2 * beat, Synth::MidiToHz(r - 12 + 7), 0.2, beat * 1.2);
        for (int32_t k = 0; k < 8; ++k) {
            // The scene id rotates the four phrases, so scene 1 opens with the second row over the
            // first chord.
            const int32_t m = melody[(b + id) % 4][k];
            if (m == 0) continue;
            // At night the major third and sixth drop a semitone to fit the minor key: 16 becomes
            // 15 and 9 becomes 8.
            const int32_t note = root + 12 + m - ((d.night && (m % 12 == 4 || m % 12 == 9)) ? 1 : 0);
            if (d.night) {
                s.Bell(at + k * 0.5 * beat, Synth::MidiToHz(note), 0.12, 1.2);
            } else {
                s.Mallet(at + k * 0.5 * beat, Synth::MidiToHz(note), 0.2, 0.25);
            }
        }
    }
    s.Normalize(0.6);
    return s.samples();
}

// The sound a moving step makes while it moves, played again after each pause of its loop: the
// windmill's wooden creak as its blades turn, a boat's lapping water and its little bell.
std::vector<double> StepSound(StepMotion motion, int32_t sceneId, int32_t stepId) {
    constexpr int32_t kRate = 22050;
    // A fixed seed repeats the same noise on every run, yet differs by step: scene 2, step 6 gives
    // 206.
    const uint32_t seed = static_cast<uint32_t>(sceneId * 100 + stepId);
    Synth s(kRate, 1.2);
    if (motion == StepMotion::Spin) {
        // Three knocks at 0.05, 0.35 and 0.65 seconds, rising from 170 to 220.
        for (int32_t k = 0; k < 3; ++k)
            s.Wood(0.05 + 0.3 * k, 170.0 + 25.0 * k, 0.5, seed + static_cast<uint32_t>(k));
    } else {
        s.NoiseSweep(0.0, 1.0, 300.0, 1200.0, 150.0, 0.3, seed);
        s.Bell(0.35, Synth::MidiToHz(76 + sceneId % 5), 0.12, 0.7);
    }
    s.Finish(0.45, 0.05);
    return s.samples();
}

// A boat's bell as it rolls wider: two strokes, the second a third lower.
std::vector<double> BoatBell(int32_t sceneId, int32_t stepId) {
    Synth s(22050, 1.6);
    // Scene 1, step 5 gives 79 + 2 = 81, and the second stroke sounds 77.
    const int32_t note = 79 + (sceneId + stepId) % 4;
    s.Bell(0.05, Synth::MidiToHz(note), 0.16, 1.0);
    s.Bell(0.45, Synth::MidiToHz(note - 4), 0.13, 1.1);
    s.Finish(0.5, 0.05);
    return s.samples();
}

} // namespace

// Clears out first. On false, error comes from the audio encoder and out holds the files made so
// far, so the caller must not use it as a complete set.
bool MakeIslandFiles(const IslandDesign& d, std::vector<IslandFile>& out, std::string& error) {
    out.clear();
    const std::string id = std::to_string(d.sceneId);
    const std::string sceneDir = "listisland/islandscene_" + id;
    const std::string meshFile = "Island" + id + ".mesh";

    MeshBuilder ground("base");
    d.ground(ground);
    MeshBuilder sea("water");
    d.sea(sea);
    const auto groundMesh = ground.Build();
    const auto seaMesh = sea.Build();
    // All steps are built once up front, because the scene and the preview both use the meshes.
    std::vector<BuiltStep> built;
    for (size_t i = 0; i < d.steps.size(); ++i)
        built.push_back(BuildStep(d.steps[i], static_cast<int32_t>(i) + 1));

    std::vector<std::shared_ptr<const engine::Mesh>> meshes = {groundMesh, seaMesh};
    json stepObjects = json::array();
    json nailMan = json::array();
    for (size_t i = 0; i < d.steps.size(); ++i) {
        const int32_t stepId = static_cast<int32_t>(i) + 1;
        if (built[i].model) meshes.push_back(built[i].model);
        if (built[i].moving) meshes.push_back(built[i].moving);
        stepObjects.push_back(StepObject(d.steps[i], stepId, built[i], meshFile, d.night));
        // The mascot waits in front of the step being built, between it and the view. The points
        // count from 0: with step k being built the mascot stands on the last point below k.
        glm::vec3 spot = d.steps[i].place.at + glm::vec3(-0.35f, 0.0f, 0.85f);
        // On the island's ground, not in the water beyond it.
        const float out = glm::length(glm::vec2(spot.x, spot.z));
        // Sunny Shore's dock gives (1.85, 0.3, 3.75), 4.18 from the middle; scaling x and z by 3.3
        // / 4.18 brings it to about (1.46, 0.3, 2.96) and leaves the height alone.
        if (out > kMascotReach) spot *= glm::vec3(kMascotReach / out, 1.0f, kMascotReach / out);
        // The height is at least 0.3, the sand level, so a boat at -0.02 does not pull the mascot
        // down to the water.
        nailMan.push_back({{"name", "NailManStep" + std::to_string(i)},
                           {"layer", kSceneItemLayer},
                           {"components", json::array({Transform({spot.x, std::max(spot.y, 0.3f), spot.z})})}});
    }
    json root = {{"name", "IslandScene" + id}, {"layer", kSceneItemLayer}, {"children", json::array()}};
    // Left out for an island that cannot be built, as is the mascot list below.
    if (d.canBuild) root["children"].push_back({{"name", "Ani"}, {"layer", kSceneItemLayer}, {"children", stepObjects}});
    root["children"].push_back(
        {{"name", "Static"},
         {"layer", kSceneItemLayer},
         {"children", json::array({{{"name", "Gray"},
                                    {"layer", kSceneItemLayer},
                                    {"children", json::array({ModelObject("Ground", meshFile, *groundMesh, d.night)})}},
                                   {{"name", "NoGray"},
                                    {"layer", kSceneItemLayer},
                                    {"children", json::array({ModelObject("Water", meshFile, *seaMesh, d.night,
                                                                          kWaterLayer)})}}})}});
    if (d.canBuild) root["children"].push_back({{"name", "NailMan"}, {"layer", kSceneItemLayer}, {"children", nailMan}});

    out.push_back({sceneDir + "/scene/IslandScene.prefab", ToBytes(root.dump(1) + "\n")});
    out.push_back({sceneDir + "/scene/" + meshFile, engine::MeshLibrary::Encode(meshes)});
    out.push_back({sceneDir + "/so/IslandSceneSO.asset", ToBytes(SceneAsset(d).dump(1) + "\n")});
    if (d.sceneId == 9999) return true;

    // The preview: the finished island in one model.
    MeshBuilder preview("preview");
    preview.Append(*groundMesh, glm::mat4(1.0f));
    preview.Append(*seaMesh, glm::mat4(1.0f));
    for (size_t i = 0; i < d.steps.size(); ++i) {
        const glm::mat4 at = d.steps[i].place.Matrix();
        if (built[i].model) preview.Append(*built[i].model, at);
        // The pivot lies inside the step's own space, so it is applied first and the step's place
        // after it; swapped, a rotated windmill would have its blades off the tower.
        if (built[i].moving)
            preview.Append(*built[i].moving, at * Place{d.steps[i].movingPivot, {}, glm::vec3(1.0f)}.Matrix());
    }
    const auto previewMesh = preview.Build();
    const std::string previewFile = "Pre" + id + ".mesh";
    json pre = {{"name", "Pre" + id},
                {"layer", kSceneItemLayer},
                {"children", json::array({ModelObject("Model", previewFile, *previewMesh, d.night)})}};
    out.push_back({"listislandpre/islandpre" + id + "/Pre.prefab", ToBytes(pre.dump(1) + "\n")});
    out.push_back({"listislandpre/islandpre" + id + "/" + previewFile, engine::MeshLibrary::Encode({previewMesh})});

    // The rate must equal the one IslandMusic renders at, or pitch and tempo shift. An empty
    // result means the encoder failed.
    std::vector<uint8_t> music = EncodeOgg(IslandMusic(d), 22050, 0.1f, error);
    if (music.empty()) return false;
    out.push_back({sceneDir + "/music/au_IslandMusic_" + id + ".ogg", std::move(music)});
    for (size_t i = 0; i < d.steps.size(); ++i) {
        if (d.steps[i].motion == StepMotion::None) continue;
        const int32_t stepId = static_cast<int32_t>(i) + 1;
        std::vector<uint8_t> sound = EncodeOgg(StepSound(d.steps[i].motion, d.sceneId, stepId), 22050, 0.1f, error);
        if (sound.empty()) return false;
        // Names combine scene and step, such as scene1step5.ogg; the bell adds its motion, as in
        // scene1step5Ani1.ogg.
        out.push_back({sceneDir + "/music/scene" + id + "step" + std::to_string(stepId) + ".ogg", std::move(sound)});
        for (const int32_t motion : SoundMotions(d.steps[i].motion)) {
            std::vector<uint8_t> bell = EncodeOgg(BoatBell(d.sceneId, stepId), 22050, 0.1f, error);
            if (bell.empty()) return false;
            out.push_back({sceneDir + "/music/scene" + id + "step" + std::to_string(stepId) + "Ani" + std::to_string(motion) + ".ogg",
                           std::move(bell)});
        }
    }
    return true;
}

} // namespace tools
