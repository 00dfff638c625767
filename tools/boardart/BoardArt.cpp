/*
 * Builds four board prefabs as JSON trees of meshes, images, particle systems and animation clips,
 * and writes them under a content folder. Small helpers each return one piece, such as a
 * component, an object, a curve or a material, and the four builders nest these pieces under a
 * root object and dump it as text. BoardArt::Files pairs each text with its relative path, and
 * WriteAll puts the texts on disk. The view components name other objects by their path from the
 * prefab's root, so an object's name and the paths that mention it have to change together.
 * Nothing is kept between calls, so the same constants give the same text.
 */
#include "tools/boardart/BoardArt.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/coreplay/model/CoreplayConst.h"

namespace tools {
namespace {

using J = nlohmann::ordered_json;

// Height of one nut place in canvas units. The shaft segments, the top of the bolt and the nut's
// own rect are all derived from it, so they stay aligned when the game's constant changes.
constexpr float kPitch = game::CoreplayConst::MODEL_ITEM_HEIGHT_F;
// The bolt is built with this many shaft segments, one for each place a nut can take.
constexpr int kPlaces = game::CoreplayConst::MODEL_MAX_CAPACITY_I;
// Particles move and spread in world units whatever the canvas's scale; the bursts are designed in
// canvas units (one is 0.01 world units) like the rest of the board.
constexpr double kCanvasPerWorld = 100.0;

// One palette for the board's metal and marks.
constexpr const char* kSteel = "#C3CAD6";
constexpr const char* kSteelDark = "#8E98A9";
constexpr const char* kBaseMetal = "#5B6576";
constexpr const char* kGold = "#F0C24B";
constexpr const char* kGoldDark = "#C9962A";
constexpr const char* kLocked = "#343A48";
constexpr const char* kLockedBand = "#6E7890";
constexpr const char* kGlowYes = "#4CC46A";
constexpr const char* kGlowNo = "#E0524A";
constexpr const char* kAdBlue = "#2F9FE0";

// The floats are stored as doubles, so the dumped text shows the widened value: 1.03f is not
// written as plain 1.03, while 0.5f, which is exact, stays 0.5. Changing a float to a double here
// changes the prefab text.
J Vec(float x, float y, float z) { return J::array({x, y, z}); }
J Vec(float x, float y) { return J::array({x, y}); }

// 120 canvas units toward the camera: straight in the bolt's frame, and in the frame of a nut on
// the bolt's model tilted by its -30 degrees about x.
const J kFront = J::array({0.0, 0.0, -120.0});
// 120 * sin 30 = 60 up and 120 * cos 30 = 103.9, rounded to 104, toward the camera, so the
// distance stays about 120.
const J kTiltedFront = J::array({0.0, 60.0, -104.0});

// The "active" key is written only for an object that starts switched off; components and children
// are written even when empty. The ordered JSON type keeps the keys in the order they are set
// here.
J Object(const std::string& name, J components, J children = J::array(), bool active = true) {
    J o;
    o["name"] = name;
    if (!active) o["active"] = false;
    o["components"] = std::move(components);
    o["children"] = std::move(children);
    return o;
}

// The values sit under "fields", apart from the type; the marks in Container() rely on this when
// they change a finished rect.
J Comp(const std::string& type, J fields = J::object()) {
    J c;
    c["type"] = type;
    c["fields"] = std::move(fields);
    return c;
}

// Scale and rotation are left out of the text when null, so a caller that passes only a position
// writes no scale or rotation at all.
J Place(J position, J scale = nullptr, J euler = nullptr) {
    J f;
    f["localPosition"] = std::move(position);
    if (!scale.is_null()) f["localScale"] = std::move(scale);
    if (!euler.is_null()) f["localEulerAngles"] = std::move(euler);
    return Comp("Transform", std::move(f));
}

// Both anchors are the same point, so sizeDelta is the rect's real size and does not depend on the
// parent's. The anchor is copied twice, which is why it alone is not moved.
J Rect(J size, J position = Vec(0, 0), J anchor = Vec(0.5f, 0.5f)) {
    J f;
    f["anchorMin"] = anchor;
    f["anchorMax"] = anchor;
    f["pivot"] = Vec(0.5f, 0.5f);
    f["sizeDelta"] = std::move(size);
    f["anchoredPosition"] = std::move(position);
    return Comp("RectTransform", std::move(f));
}

J Lit(const std::string& color, const std::string& name = "Material") {
    J m;
    m["shader"] = "Lit";
    m["name"] = name;
    m["color"] = color;
    return m;
}

// Has no colour of its own: the tint comes from the particles' startColor or the trail's gradient,
// so one material serves all the effects.
J Glow() {
    J m;
    m["shader"] = "Particles/Unlit";
    m["name"] = "Glow";
    // Alpha blending: an added glow would vanish on the board's light background.
    m["blend"] = "Alpha";
    m["mainTexture"] = "builtin:softdot";
    return m;
}

// A mesh object: procedural mesh, one material, placed and sized.
J MeshPart(const std::string& name, const std::string& mesh, J material, J position, J scale) {
    return Object(name, J::array({Place(std::move(position), std::move(scale)),
                                  Comp("MeshFilter", {{"mesh", mesh}}),
                                  Comp("MeshRenderer", {{"materials", J::array({std::move(material)})}})}));
}

J Key(float time, float value) { return {{"time", time}, {"value", value}}; }

// Keys are written in the order given, without sorting, so list them by rising time.
J Curve(std::initializer_list<std::pair<float, float>> keys) {
    J k = J::array();
    for (const auto& [t, v] : keys) k.push_back(Key(t, v));
    return {{"keys", k}};
}

// The path starts at the object that carries the Animation component, not at the prefab's root; an
// empty path is that object itself.
J Binding(const std::string& path, const std::string& type, const std::string& property, J curve) {
    return {{"path", path}, {"type", type}, {"property", property}, {"curve", std::move(curve)}};
}

J Clip(const std::string& name, const std::string& wrapMode, J curves) {
    J c;
    c["name"] = name;
    c["wrapMode"] = wrapMode;
    c["curves"] = std::move(curves);
    return c;
}

// The callers give the state and its clip the same name; keep the two equal when renaming.
J State(const std::string& name, J clip) { return {{"name", name}, {"clip", std::move(clip)}}; }

// Uniform scale over time on one object.
J ScaleCurves(const std::string& path, std::initializer_list<std::pair<float, float>> keys) {
    // A scale has no single property to animate, so the same keys are written three times, once
    // for each axis.
    J out = J::array();
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        out.push_back(Binding(path, "Transform", axis, Curve(keys)));
    return out;
}

// Times are fractions of a particle's life. The colour key is white, so the start colour keeps its
// hue and only alpha falls: slowly to 0.8 at 60 % of the life, then quickly to 0, so sparks do not
// pop out of sight.
J FadeOut() {
    return {{"colorKeys", J::array({{{"time", 0}, {"color", Vec(1, 1, 1)}}})},
            {"alphaKeys", J::array({{{"time", 0}, {"alpha", 1}}, {{"time", 0.6f}, {"alpha", 0.8f}},
                                    {{"time", 1}, {"alpha", 0}}})}};
}

// Speeds and radius in canvas units.
struct Burst {
    // Bursts are filled by position in a braced list, so reordering these members silently changes
    // the meaning of every burst below.
    int count;
    J lifetime;
    double speedMin;
    double speedMax;
    // Unlike the speeds and the radius, the size is already in world units and is not divided:
    // 0.24 is 24 canvas units.
    J size;
    std::string color;
    std::string shape;
    double radius;
    float gravity;
};

// The burst's object sits where the code puts it; its sparks start `front` from there, nearer the
// camera, so the nut they burst from does not hide them.
J BurstSystem(const std::string& name, const Burst& b, J position, J front, bool active) {
    J ps;
    ps["duration"] = 1.0f;
    ps["loop"] = false;
    ps["playOnAwake"] = true;
    ps["startLifetime"] = b.lifetime;
    // For the bolt's top burst, 260 and 520 canvas units a second become 2.6 and 5.2 world units.
    ps["startSpeed"] = J::array({b.speedMin / kCanvasPerWorld, b.speedMax / kCanvasPerWorld});
    ps["startSize"] = b.size;
    ps["startColor"] = b.color;
    ps["gravityModifier"] = b.gravity;
    ps["simulationSpace"] = "Local";
    // No steady stream: the whole count comes out at time 0 through the single burst entry below.
    ps["rateOverTime"] = 0;
    ps["bursts"] = J::array({{{"time", 0}, {"count", b.count}}});
    ps["shapeType"] = b.shape;
    ps["shapeAngle"] = 80;
    ps["shapeRadius"] = b.radius / kCanvasPerWorld;
    // A fixed seed makes the burst spread the same way each time, which keeps drawn pictures
    // comparable.
    ps["randomSeed"] = 11;
    ps["sizeOverLifetime"] = Curve({{0.0f, 1.0f}, {1.0f, 0.2f}});
    ps["colorOverLifetime"] = FadeOut();
    // The sparks are a child so that the offset toward the camera stays in place when code moves
    // the outer object.
    J sparks = Object("Sparks", J::array({Place(std::move(front)), Comp("ParticleSystem", ps),
                                          Comp("ParticleSystemRenderer",
                                               {{"materials", J::array({Glow()})}, {"sortingOrder", 5}})}));
    return Object(name, J::array({Place(std::move(position))}), J::array({std::move(sparks)}), active);
}

J ShaftSegment(int i) {
    // Segment 0 is centred on the origin of Items and each further one is a pitch higher, so
    // segment 2 is centred at two pitches. The shaft's height scale is the pitch too; the two
    // thread rings sit 15 above and below the centre.
    const float y = kPitch * static_cast<float>(i);
    return Object("Seg" + std::to_string(i), J::array({Place(Vec(0, y, 0))}),
                  J::array({MeshPart("Shaft", "Cylinder", Lit(kSteel, "Steel"), Vec(0, 0, 0), Vec(38, kPitch, 38)),
                            MeshPart("ThreadLow", "Cylinder", Lit(kSteelDark, "Thread"), Vec(0, -15, 0),
                                     Vec(50, 9, 50)),
                            MeshPart("ThreadHigh", "Cylinder", Lit(kSteelDark, "Thread"), Vec(0, 15, 0),
                                     Vec(50, 9, 50))}));
}

// Pops in: from a fifth of the size to 18 % over it at 0.18 s, then back to exactly 1 at 0.32 s,
// so the head rests at its modelled size.
J HeadClip() {
    return Clip("HeadShow", "Once", ScaleCurves("", {{0.0f, 0.2f}, {0.18f, 1.18f}, {0.32f, 1.0f}}));
}

std::string Container() {
    // Upper edge of the last segment. Centres start at 0, so the last one is at kPlaces - 1
    // pitches and its edge half a pitch above: with 4 places that is 3.5 pitches, not 4.
    const float top = kPitch * static_cast<float>(kPlaces) - kPitch * 0.5f;
    J items = J::array();
    J itemPaths = J::array();
    for (int i = 0; i < kPlaces; ++i) {
        items.push_back(ShaftSegment(i));
        // Has to match the name given in ShaftSegment; the order is bottom to top, so an index in
        // this list is the index of the place.
        itemPaths.push_back("Model/Items/Seg" + std::to_string(i));
    }
    // Starts switched off and with no automatic play, so the finished bolt's head appears only
    // when code activates it and plays HeadShow.
    J head = Object("Head",
                    J::array({Place(Vec(0, top + 22, 0)),
                              Comp("Animation", {{"playAutomatically", false},
                                                 {"clip", "HeadShow"},
                                                 {"clips", J::array({State("HeadShow", HeadClip())})}})}),
                    J::array({MeshPart("Hex", "HexPrism", Lit(kGold, "Gold"), Vec(0, 0, 0), Vec(128, 100, 128)),
                              MeshPart("Cap", "Cylinder", Lit(kGoldDark, "GoldCap"), Vec(0, 0, 0),
                                       Vec(62, 31, 62))}),
                    false);
    // Everything that sits above the last segment hangs under Body with heights measured from
    // `top`, so moving this one object shifts the tip, the head and FlyStart together.
    J body = Object("Body", J::array({Place(Vec(0, 0, 0))}),
                    J::array({MeshPart("Tip", "Cylinder", Lit(kSteel, "Steel"), Vec(0, top + 6, 0), Vec(38, 12, 38)),
                              MeshPart("TipRound", "Sphere", Lit(kSteel, "Steel"), Vec(0, top + 12, 0),
                                       Vec(38, 22, 38)),
                              std::move(head),
                              Object("FlyStart", J::array({Place(Vec(0, top + 40, 0))}))}));
    // Anchored to the bottom middle of the click area and raised by 46, so a change of that area's
    // height leaves the bolt standing at the same distance from its lower edge.
    J model = Object("Model", J::array({Rect(Vec(0, 0), Vec(0, 46), Vec(0.5f, 0.0f))}),
                     J::array({MeshPart("Base", "Cylinder", Lit(kBaseMetal, "Base"), Vec(0, -40, 0), Vec(156, 16, 156)),
                               Object("Items", J::array({Place(Vec(0, 0, 0))}), std::move(items)),
                               std::move(body)}));
    // In member order: 32 sparks living 0.45 to 0.8 s, speeds 260 to 520, sizes 0.24 to 0.46, then
    // colour, shape, radius 30 and no gravity.
    const Burst topBurst{32, J::array({0.45f, 0.8f}), 260, 520, J::array({0.24f, 0.46f}),
                         "#FFF1B8", "Sphere", 30, 0};
    const Burst bottomBurst{24, J::array({0.35f, 0.6f}), 200, 340, J::array({0.18f, 0.34f}),
                            "#FFFFFF", "Cone", 70, 0};
    // The marks hang from the front of the base and stand nearer the eye than any bolt (the base
    // comes out of the canvas plane toward the eye), so they show whole on every layout.
    auto mark = [](const std::string& name, const char* color) {
        // Rect() writes a flat anchoredPosition; it is replaced by the 3D form so that the z of
        // -400 can be given and only one position stands in the text.
        J rect = Rect(Vec(68, 68), Vec(0, -24), Vec(0.5f, 0.0f));
        rect["fields"].erase("anchoredPosition");
        rect["fields"]["anchoredPosition3D"] = Vec(0, -24, -400);
        return Object(name,
                      J::array({std::move(rect),
                                Comp("Image", {{"sprite", "builtin:round"}, {"color", color}, {"raycastTarget", false}})}),
                      J::array(), false);
    };
    // Paths for the view's references. An empty string is the root itself, and the keys have to be
    // the field names the component reads.
    J view;
    view["m_RectTrans"] = "";
    view["m_ClickHandler"] = "";
    view["m_ModelRect"] = "Model";
    view["m_ModelBodyRect"] = "Model/Body";
    view["m_ModelHeadRect"] = "Model/Body/Head";
    view["m_ModelItems"] = itemPaths;
    view["m_HeadAni"] = "Model/Body/Head";
    view["m_TopFinishEff"] = "FinishTop";
    view["m_BottomFinishEff"] = "FinishBottom";
    view["m_NutFlyStartRect"] = "Model/Body/FlyStart";
    J handler;
    handler["m_ContainerView"] = "";
    handler["m_NoImgObj"] = "No";
    handler["m_YesImgObj"] = "Yes";
    // The root's image is fully transparent, so a tap has to show no tint of its own.
    J button;
    button["transition"] = "None";
    // The root is the tap target: an invisible image the size of the click area takes the raycast
    // for the button, while the marks over it have raycastTarget off and let taps through.
    J root = Object("Container",
                    J::array({Rect(Vec(game::CoreplayConst::MODEL_CLICK_AREA_WIDTH_F,
                                       game::CoreplayConst::MODEL_CLICK_AREA_HEIGHT_F)),
                              Comp("Image", {{"color", "#FFFFFF00"}, {"raycastTarget", true}}),
                              Comp("Button", button), Comp("ContainerView", view), Comp("ContainerHandler", handler)}),
                    J::array({std::move(model), BurstSystem("FinishTop", topBurst, Vec(0, 0, 0), kFront, false),
                              BurstSystem("FinishBottom", bottomBurst, Vec(0, 0, 0), kFront, false), mark("Yes", kGlowYes),
                              mark("No", kGlowNo)}));
    return root.dump(1) + "\n";
}

std::string Filler() {
    // One material for each colour in the game's table, in the table's order, so an index into
    // m_Materials is an index into that table. The table needs at least one entry, because the
    // normal nut below takes materials[0].
    J materials = J::array();
    for (size_t i = 0; i < game::CoreplayConst::FillerMatColorTexts.size(); ++i)
        materials.push_back(Lit(std::string(game::CoreplayConst::FillerMatColorTexts[i]), "Nut" + std::to_string(i)));
    J clips = J::array();
    // Holds the scale at 1, which undoes a NutOpenScale stopped part way. It does not touch the
    // height that the idle clips move.
    clips.push_back(State("NutReset", Clip("NutReset", "Once", ScaleCurves("", {{0.0f, 1.0f}, {0.05f, 1.0f}}))));
    // Lifts the nut from 0 to 10, exactly where NutIdle begins, so the second clip can follow the
    // first without a jump.
    clips.push_back(State("NutIdleOpen", Clip("NutIdleOpen", "Once",
                                              J::array({Binding("", "Transform", "localPosition.y",
                                                                Curve({{0.0f, 0.0f}, {0.2f, 10.0f}}))}))));
    // Starts and ends at 10, so the loop has no visible seam; it dips to 3 and never reaches the
    // resting height of 0.
    clips.push_back(State("NutIdle", Clip("NutIdle", "Loop",
                                          J::array({Binding("", "Transform", "localPosition.y",
                                                            Curve({{0.0f, 10.0f}, {0.6f, 3.0f}, {1.2f, 10.0f}}))}))));
    // Squash on landing: at 0.08 s the nut is 8 % wider and 20 % flatter, and at 0.2 s it is back
    // to 1. It is bound to Size/Normal, so it does not disturb the scale or height that the other
    // clips set on Ani, and the Unknown nut is not squashed.
    J hit = J::array();
    for (const char* axis : {"localScale.x", "localScale.z"})
        hit.push_back(Binding("Size/Normal", "Transform", axis, Curve({{0.0f, 1.0f}, {0.08f, 1.08f}, {0.2f, 1.0f}})));
    hit.push_back(
        Binding("Size/Normal", "Transform", "localScale.y", Curve({{0.0f, 1.0f}, {0.08f, 0.8f}, {0.2f, 1.0f}})));
    clips.push_back(State("NutHit", Clip("NutHit", "Once", hit)));
    clips.push_back(
        State("NutOpenScale", Clip("NutOpenScale", "Once", ScaleCurves("", {{0.0f, 0.3f}, {0.15f, 1.0f}}))));

    // The covered look of the nut, off at the start. Its band is 3 % wider than the nut so that it
    // stands out from the faces rather than lying in them, and as a child it shows and hides with
    // the nut.
    J unknown = Object("Unknown",
                       J::array({Place(Vec(0, 0, 0)), Comp("MeshFilter", {{"mesh", "HexPrism"}}),
                                 Comp("MeshRenderer", {{"materials", J::array({Lit(kLocked, "Locked")})}})}),
                       J::array({MeshPart("Band", "HexPrism", Lit(kLockedBand, "LockedBand"), Vec(0, 0, 0),
                                          Vec(1.03f, 0.34f, 1.03f))}),
                       false);
    J normal = Object("Normal", J::array({Place(Vec(0, 0, 0)), Comp("MeshFilter", {{"mesh", "HexPrism"}}),
                                          Comp("MeshRenderer", {{"materials", J::array({materials[0]})}})}));
    // The real size is kept here, one level above the meshes, so clips on Normal can work around a
    // scale of 1: 0.8 in NutHit means 168 * 0.8 = 134.4.
    J size = Object("Size", J::array({Place(Vec(0, 0, 0), Vec(168, 168, 168))}),
                    J::array({std::move(normal), std::move(unknown)}));
    J ani = Object("Ani",
                   J::array({Rect(Vec(0, 0)), Comp("Animation", {{"playAutomatically", false}, {"clips", clips}})}),
                   J::array({std::move(size)}));
    const Burst unlock{22, J::array({0.35f, 0.65f}), 180, 360, J::array({0.16f, 0.32f}), "#FFFFFF",
                       "Sphere", 30, 0};
    // The last two digits of the colour are alpha: B0 is 176 of 255, so landing sparks are about
    // 69 % opaque and weaker than the unlock burst.
    const Burst landing{12, J::array({0.2f, 0.35f}), 120, 220, J::array({0.09f, 0.18f}), "#FFFFFFB0",
                        "Cone", 70, 0};
    J view;
    view["m_RectTrans"] = "";
    view["m_AniRectTrans"] = "Ani";
    view["m_RootAni"] = "Ani";
    view["m_NormalMeshRenderer"] = "Ani/Size/Normal";
    view["m_UnknownMeshRenderer"] = "Ani/Size/Unknown";
    view["m_UnlockEffect"] = "UnlockEffect";
    view["m_HitEffect"] = "HitEffect";
    view["m_Materials"] = materials;
    // One pitch tall, the same as a shaft segment, so a nut covers exactly one place. The landing
    // burst sits 20 below the centre, toward the nut's underside.
    J root = Object("Filler", J::array({Rect(Vec(170, kPitch)), Comp("FillerView", view)}),
                    J::array({std::move(ani), BurstSystem("UnlockEffect", unlock, Vec(0, 0, 0), kTiltedFront, false),
                              BurstSystem("HitEffect", landing, Vec(0, -20, 0), kTiltedFront, false)}));
    return root.dump(1) + "\n";
}

std::string ADContainer() {
    // These pictures are decoration only: raycastTarget is off, so they do not catch taps.
    auto image = [](const std::string& name, J size, J pos, const char* sprite, const char* color) {
        return Object(name, J::array({Rect(std::move(size), std::move(pos)),
                                      Comp("Image", {{"sprite", sprite}, {"color", color}, {"raycastTarget", false}})}));
    };
    // Later children draw over earlier ones, so the order matters: the 150 disc on the 168 ring
    // leaves a white rim of 9, and the two crossed bars form a plus on top. The foot repeats
    // kBaseMetal's digits with alpha 99, which is 60 %, so it does not follow a change of that
    // constant.
    J root = Object("ADContainer", J::array({Rect(Vec(200, 200))}),
                    J::array({image("Ring", Vec(168, 168), Vec(0, 150), "builtin:round", "#FFFFFF"),
                              image("Disc", Vec(150, 150), Vec(0, 150), "builtin:round", kAdBlue),
                              image("BarH", Vec(74, 20), Vec(0, 150), "builtin:round", "#FFFFFF"),
                              image("BarV", Vec(20, 74), Vec(0, 150), "builtin:round", "#FFFFFF"),
                              image("Foot", Vec(150, 22), Vec(0, 8), "builtin:round", "#5B657699")}));
    return root.dump(1) + "\n";
}

std::string FlyEffect() {
    J spot;
    spot["loop"] = true;
    spot["playOnAwake"] = true;
    spot["startLifetime"] = 0.22f;
    // The spot does not spread: at 45 a second living 0.22 s, about 10 still particles overlap
    // into one steady glow that moves with the effect.
    spot["startSpeed"] = 0;
    spot["startSize"] = J::array({0.5f, 0.62f});
    spot["startColor"] = "#FFFFFFE0";
    spot["simulationSpace"] = "Local";
    spot["rateOverTime"] = 45;
    spot["randomSeed"] = 5;
    spot["sizeOverLifetime"] = Curve({{0.0f, 1.0f}, {1.0f, 0.4f}});
    spot["colorOverLifetime"] = FadeOut();
    J dots;
    dots["loop"] = true;
    dots["playOnAwake"] = true;
    dots["startLifetime"] = J::array({0.2f, 0.45f});
    dots["startSpeed"] = J::array({20 / kCanvasPerWorld, 70 / kCanvasPerWorld});
    dots["startSize"] = J::array({0.06f, 0.15f});
    dots["startColor"] = "#FFFFFF";
    // World space leaves each dot where it was born, so the dots fall behind the flying nut, while
    // the spot, in local space, travels with it.
    dots["simulationSpace"] = "World";
    dots["rateOverTime"] = 70;
    dots["shapeType"] = "Sphere";
    dots["shapeRadius"] = 14 / kCanvasPerWorld;
    dots["randomSeed"] = 9;
    dots["sizeOverLifetime"] = Curve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    dots["colorOverLifetime"] = FadeOut();
    J trail;
    // The tail is as long as the path flown in the last 0.22 s, the same time a spot particle
    // lives, and it narrows to nothing.
    trail["time"] = 0.22f;
    trail["minVertexDistance"] = 0.02f;
    trail["startWidth"] = 0.34f;
    trail["endWidth"] = 0.0f;
    trail["colorGradient"] = {{"colorKeys", J::array({{{"time", 0}, {"color", Vec(1, 1, 1)}}})},
                              {"alphaKeys", J::array({{{"time", 0}, {"alpha", 0.9f}}, {{"time", 1}, {"alpha", 0}}})}};
    trail["materials"] = J::array({Glow()});
    // Above the bursts at 5 and below the spot and dots at 7, so the glow covers the head of its
    // own trail.
    trail["sortingOrder"] = 6;
    J effect;
    effect["m_DotParSys"] = "Dots";
    effect["m_SpotParSys"] = "Spot";
    effect["m_TrailRenderer"] = "Trail";
    effect["m_Interval"] = 0.55f;
    effect["m_DelaySeconds"] = 0.2f;
    // A slow start: at half the time the curve stands at 0.42 rather than 0.5, and the rest is
    // made up in the second half.
    effect["m_SpeedEase"] = Curve({{0.0f, 0.0f}, {0.5f, 0.42f}, {1.0f, 1.0f}});
    effect["m_ScaleEase"] = 6; // InOutQuad
    effect["m_OriginScale"] = 1.25f;
    effect["m_TargetScale"] = 0.7f;
    auto system = [](const std::string& name, J fields) {
        return Object(name, J::array({Place(Vec(0, 0, 0)), Comp("ParticleSystem", std::move(fields)),
                                      Comp("ParticleSystemRenderer",
                                           {{"materials", J::array({Glow()})}, {"sortingOrder", 7}})}));
    };
    J root = Object("FX_Fly", J::array({Place(Vec(0, 0, 0)), Comp("FlyNutEffect", effect)}),
                    J::array({Object("Trail", J::array({Place(Vec(0, 0, 0)), Comp("TrailRenderer", trail)})),
                              system("Spot", spot), system("Dots", dots)}));
    return root.dump(1) + "\n";
}

} // namespace

// Paths are relative to the content folder and use forward slashes. Each call builds the texts
// anew.
std::vector<BoardArtFile> BoardArt::Files() {
    return {{"coreplay/prefabs/items/Container.prefab", Container()},
            {"coreplay/prefabs/items/Filler.prefab", Filler()},
            {"coreplay/prefabs/items/ADContainer.prefab", ADContainer()},
            {"effect/prefab/FX_Fly.prefab", FlyEffect()}};
}

// Stops at the first file that fails: the ones before it stay written, and `error` names the path.
// On success `error` is left as it was.
bool BoardArt::WriteAll(const std::string& contentDir, std::string& error) {
    for (const BoardArtFile& f : Files()) {
        const std::filesystem::path path = std::filesystem::path(contentDir) / f.path;
        std::error_code ec;
        // The error code is not looked at here: if the folder is missing, opening the file below
        // fails and is reported there.
        std::filesystem::create_directories(path.parent_path(), ec);
        // Binary mode keeps line ends as a single newline on every platform, so the files come out
        // byte for byte the same; an existing file is replaced.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Writing to a stream that did not open leaves it in its failed state, so the check below
        // covers the opening too.
        out << f.text;
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

} // namespace tools
