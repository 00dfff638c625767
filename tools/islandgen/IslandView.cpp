/*
 * Builds two pieces of scene JSON: the prefab that holds the island map, and the island view that
 * replaces the one inside an existing launch scene. Small helpers make components and nodes, which
 * are nested into a tree and then written out as text. Components refer to other objects by path
 * strings, so a node's name and place in the tree must change together with the paths that lead to
 * it. Keys keep the order in which they are inserted, so that order is part of the output bytes.
 */
#include "tools/islandgen/IslandView.h"

#include <nlohmann/json.hpp>

#include "engine/core/LayerMask.h"

namespace tools {
namespace {

using json = nlohmann::ordered_json;

// Nodes store the layer number itself, while the camera's culling mask shifts 1 by it, so both
// numbers must be valid bit positions.
const int32_t kSceneItem = engine::LayerMask::NameToLayer("SceneItem");
const int32_t kWater = engine::LayerMask::NameToLayer("Water");

// The explicit json::array matters throughout: a plain braced list whose items are all pairs
// starting with a string would become an object.
json At(float x, float y, float z) {
    return {{"type", "Transform"}, {"fields", {{"localPosition", json::array({x, y, z})}}}};
}

// Adds keys in a fixed order and writes "active" only when it is false, so an active node has no
// such key. Empty component and child lists are still written.
json Node(const std::string& name, json components = json::array(), json children = json::array(),
          bool active = true) {
    json node = {{"name", name}, {"layer", kSceneItem}};
    if (!active) node["active"] = false;
    node["components"] = std::move(components);
    node["children"] = std::move(children);
    return node;
}

// White throughout, with only the alpha changing: a peak of 1 holds at 0.8 by time 0.6, then falls
// to 0 at time 1.
json Fade(float peak) {
    return {{"colorKeys", json::array({{{"time", 0}, {"color", json::array({1.0, 1.0, 1.0})}}})},
            {"alphaKeys", json::array({{{"time", 0}, {"alpha", peak}}, {{"time", 0.6}, {"alpha", peak * 0.8}},
                                       {{"time", 1}, {"alpha", 0}}})}};
}

// A burst of soft sparks, played each time its object is shown.
json Sparks(const std::string& name, const char* colour, int32_t count, float speed, float size, float life,
            float radius, int32_t seed) {
    // Lifetime, speed and size are ranges whose upper end is the argument: a life of 0.9 gives
    // about 0.54 to 0.9, a speed of 2.2 gives 1.1 to 2.2. The rate is zero, so the single burst at
    // time 0 emits all the sparks. Float arguments are widened to double when stored, so 0.35f is
    // written as roughly 0.34999999; changing the parameter types would change the bytes.
    json ps = {{"type", "ParticleSystem"},
               {"fields",
                {{"duration", life},
                 {"loop", false},
                 {"playOnAwake", true},
                 {"startLifetime", json::array({life * 0.6, life})},
                 {"startSpeed", json::array({speed * 0.5, speed})},
                 {"startSize", json::array({size * 0.6, size})},
                 {"startColor", colour},
                 {"gravityModifier", -0.05},
                 {"simulationSpace", "World"},
                 {"rateOverTime", 0},
                 {"bursts", json::array({{{"time", 0}, {"count", count}}})},
                 {"shapeType", "Sphere"},
                 {"shapeRadius", radius},
                 {"randomSeed", seed},
                 {"sizeOverLifetime", {{"keys", json::array({{{"time", 0.0}, {"value", 1.0}}, {{"time", 1.0}, {"value", 0.2}}})}}},
                 {"colorOverLifetime", Fade(1.0f)}}}};
    json renderer = {{"type", "ParticleSystemRenderer"},
                     {"fields",
                      {{"materials", json::array({{{"shader", "Particles/Unlit"},
                                                   {"name", "Spark"},
                                                   {"blend", "Additive"},
                                                   {"mainTexture", "builtin:softdot"}}})}}}};
    // The node starts inactive; with playOnAwake set, showing it is what starts the burst.
    return Node(name, json::array({ps, renderer}), json::array(), false);
}

} // namespace

// The paths here start below the root and leave out its name, unlike those in TotalView, which
// begin with the name of the view itself.
IslandFile MakeIslandSceneParent() {
    // Must match the nesting of the content node below, as the three platform paths are built from
    // it.
    const std::string move = "SceneTotalParent/ScaleContent/MoveContent";
    json view = {{"type", "IslandMapView"},
                 {"fields",
                  {{"sceneTotalParent", "SceneTotalParent"},
                   {"moveContent", move},
                   {"scaleContent", "SceneTotalParent/ScaleContent"},
                   {"platLeft", move + "/PlatLeft"},
                   {"platMid", move + "/PlatMid"},
                   {"platRight", move + "/PlatRight"},
                   {"poolTrans", "Pool"},
                   {"commonStepFinishFx", "FX/FX_StepFinish"},
                   {"islandFinishFx", "FX/FX_IslandFinish"},
                   {"islandUnlockFx", "FX/FX_IslandUnlock"}}}};
    const json platforms = json::array({Node("PlatLeft", json::array({At(0, 0, 0)})),
                                        Node("PlatMid", json::array({At(0, 0, 0)})),
                                        Node("PlatRight", json::array({At(0, 0, 0)}))});
    const json content = Node("SceneTotalParent", json::array(),
                              json::array({Node("ScaleContent", json::array(),
                                                json::array({Node("MoveContent", json::array({At(0, 0, 0)}), platforms)}))}));
    // Parked scenes are hidden; their place lies well below the island all the same.
    const json pool = Node("Pool", json::array({At(0, -40, 0)}));
    // The effects and the pool are siblings of SceneTotalParent, so scaling or moving the content
    // does not carry them along. Each effect has its own fixed seed.
    const json fx = Node("FX", json::array(),
                         json::array({Sparks("FX_StepFinish", "#FFE29A", 24, 2.2f, 0.35f, 0.9f, 0.3f, 11),
                                      Sparks("FX_IslandFinish", "#FFC857", 90, 5.0f, 0.6f, 1.8f, 2.5f, 12),
                                      Sparks("FX_IslandUnlock", "#4CC3A0", 70, 4.0f, 0.55f, 1.6f, 3.0f, 13)}));
    json root = Node("IslandSceneParent", json::array({view}), json::array({content, pool, fx}));
    const std::string text = root.dump(1) + "\n";
    return {"island/prefabs/IslandSceneParent.prefab", {text.begin(), text.end()}};
}

namespace {

// The island camera looks down on the front of the island; the backdrop fills its view at the
// widest zoom, far behind the island.
json TotalView() {
    json component = {{"type", "IslandTotalView"},
                      {"fields",
                       {{"islandCamera", "IslandTotalView/IslandCamera"},
                        {"imgGradient", "IslandTotalView/IslandCamera/BgRoot/Bg"},
                        {"scenePos", "IslandTotalView/ScenePos"},
                        {"islandRootPatent", "IslandTotalView"},
                        {"volume", "IslandTotalView/Volume"}}}};
    // The camera aims at the origin, where ScenePos sits: from a height of 9, pitched down 40
    // degrees, the centre line reaches height zero after 9 / tan 40, about 10.7, which is the z
    // position. Change height, pitch or z together or the island leaves the centre. The backdrop
    // is 150 ahead and must stay nearer than the far plane at 200. It also needs a layer in the
    // culling mask, hence the layer on its nodes.
    json camera = {
        {"name", "IslandCamera"},
        {"active", false},
        {"components",
         json::array({{{"type", "Transform"},
                       {"fields", {{"localPosition", json::array({0, 9, 10.7})}, {"localEulerAngles", json::array({40, 180, 0})}}}},
                      {{"type", "Camera"},
                       {"fields",
                        {{"depth", -2},
                         {"orthographic", true},
                         {"orthographicSize", 12.8},
                         {"nearClipPlane", 0.3},
                         {"farClipPlane", 200},
                         {"cullingMask", (1 << kSceneItem) | (1 << kWater)},
                         {"clearFlags", "SolidColor"},
                         {"backgroundColor", "#9ED6F2"}}}}})},
        {"children",
         json::array({{{"name", "BgRoot"},
                       {"layer", kSceneItem},
                       {"components", json::array({{{"type", "Transform"},
                                                    {"fields",
                                                     {{"localPosition", json::array({0, 0, 150})},
                                                      {"localScale", json::array({1.6, 1.6, 1})}}}}})},
                       {"children",
                        json::array({{{"name", "Bg"},
                                      {"layer", kSceneItem},
                                      {"components",
                                       json::array({{{"type", "RectTransform"}, {"fields", {{"sizeDelta", json::array({0.16, 0.16})}}}},
                                                    {{"type", "SpriteRenderer"},
                                                     {"fields", {{"sprite", "Textures/island_bg.png"}, {"sortingOrder", -100}}}},
                                                    {{"type", "SpriteGradient"}},
                                                    {{"type", "IslandBgAdapt"},
                                                     {"fields", {{"bgRect", "IslandTotalView/IslandCamera/BgRoot/Bg"}}}}})}}})}}})}};
    json scenePos = {{"name", "ScenePos"}, {"components", json::array({{{"type", "Transform"}, {"fields", {{"localPosition", json::array({0, 0, 0})}}}}})}};
    // Starts inactive and with a bloom intensity of zero.
    json volume = {{"name", "Volume"},
                   {"active", false},
                   {"components", json::array({{{"type", "Volume"},
                                                {"fields", {{"weight", 1}, {"bloom", {{"intensity", 0}, {"threshold", 1}, {"scatter", 0.7}}}}}}})}};
    return {{"name", "IslandTotalView"},
            {"components", json::array({component})},
            {"children", json::array({camera, scenePos, volume})}};
}

} // namespace

// Writes `out` only on success and `error` only on failure; neither is cleared first.
bool PatchLaunchScene(const std::vector<uint8_t>& launchScene, std::vector<uint8_t>& out, std::string& error) {
    // The last argument turns exceptions off, so text that does not parse comes back as a
    // discarded value, tested next. The check for "children" must precede the indexing, which
    // would otherwise insert a null entry.
    json scene = json::parse(launchScene.begin(), launchScene.end(), nullptr, false);
    if (scene.is_discarded() || !scene.is_object() || !scene.contains("children") || !scene["children"].is_array()) {
        error = "the launch scene does not read";
        return false;
    }
    // Only direct children of the scene root are searched. The first match is replaced whole, so
    // edits made by hand inside the view are lost, while its place among its siblings stays the
    // same.
    for (json& child : scene["children"]) {
        if (!child.is_object() || child.value("name", "") != "IslandTotalView") continue;
        child = TotalView();
        // The whole scene is written again, so text outside the view keeps its bytes only if it
        // already had this one-space layout.
        const std::string text = scene.dump(1) + "\n";
        out.assign(text.begin(), text.end());
        return true;
    }
    error = "the launch scene has no IslandTotalView";
    return false;
}

} // namespace tools
