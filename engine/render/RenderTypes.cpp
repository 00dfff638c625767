/*
 * Teaches the prefab type registry to fill render components from JSON. Register ties each type
 * name to its fields: plain ones go straight to a setter or member, while enums, colours, meshes,
 * materials and bloom pass through custom readers. The readers written out here parse the whole
 * value first and touch the component last, so a value they refuse, by returning false, leaves the
 * component as it was.
 */
#include "engine/render/RenderTypes.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/FieldSetters.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorJson.h"
#include "engine/render/EffectTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialJson.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Volume.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Names must match exactly, case included; any other, such as "box", gives null, which the mesh
// reader turns into a refusal.
std::shared_ptr<Mesh> ProceduralMesh(const std::string& name) {
    if (name == "Box") return Mesh::Box();
    if (name == "Cylinder") return Mesh::Cylinder();
    if (name == "HexPrism") return Mesh::HexPrism();
    if (name == "Quad") return Mesh::Quad();
    if (name == "Sphere") return Mesh::Sphere();
    if (name == "Cone") return Mesh::Cone();
    if (name == "Prism") return Mesh::Prism();
    if (name == "SegmentedCylinder") return Mesh::SegmentedCylinder();
    if (name == "Roof") return Mesh::Roof();
    return nullptr;
}

} // namespace

void RenderTypes::Register() {
    // Particles, lines, trails and sprites.
    EffectTypes::Register();
    TypeRegistry::Register<Camera>("Camera")
        .Field("depth", &Camera::SetDepth)
        .Field("orthographic", &Camera::SetOrthographic)
        .Field("orthographicSize", &Camera::SetOrthographicSize)
        .Field("fieldOfView", &Camera::SetFieldOfView)
        .Field("nearClipPlane", &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::SetFarClipPlane)
        .Field("cullingMask", &Camera::SetCullingMask)
        .Field("rect", &Camera::SetRect)
        .Field("allowMSAA", &Camera::SetAllowMSAA)
        .Field("allowHDR", &Camera::SetAllowHDR)
        .Custom("clearFlags",
                EnumSetter<Camera>(&Camera::SetClearFlags, {"Skybox", "SolidColor", "Depth", "Nothing"}))
        .Custom("antialiasing", EnumSetter<Camera>(&Camera::SetAntialiasing,
                                                   {"None", "FastApproximate", "SubpixelMorphological"}))
        .Custom("backgroundColor", ColorSetter<Camera>(&Camera::SetBackgroundColor));
    TypeRegistry::Register<Light>("Light")
        .Field("intensity", &Light::SetIntensity)
        .Custom("color", ColorSetter<Light>(&Light::SetColor))
        .Custom("type", EnumSetter<Light>(&Light::SetType, {"Directional", "Point", "Spot"}));
    TypeRegistry::Register<MeshFilter>("MeshFilter")
        .Custom("mesh", [](MeshFilter& f, const json& j, const PrefabContext& ctx) {
            // A string names a built-in shape; an object such as {"asset": "props", "mesh":
            // "Crate"} names one mesh within a mesh file. The contains checks come before the
            // lookups because operator[] on a const json must not be given a missing key.
            std::shared_ptr<Mesh> mesh;
            if (j.is_string()) {
                mesh = ProceduralMesh(j.get<std::string>());
            } else if (j.is_object() && j.contains("asset") && j["asset"].is_string() && j.contains("mesh") &&
                       j["mesh"].is_string()) {
                // A mesh of a mesh file in the prefab's own bundle.
                if (const std::shared_ptr<AssetBundle> bundle = ctx.SourceBundle()) {
                    if (auto library = bundle->LoadAsset<MeshLibrary>(j["asset"].get<std::string>()))
                        mesh = library->Find(j["mesh"].get<std::string>());
                }
            }
            // Every failed route ends here with a null mesh: a wrong JSON shape, an unknown name,
            // no source bundle or an asset that doesn't load.
            if (!mesh) return false;
            f.SetSharedMesh(std::move(mesh));
            return true;
        });
    TypeRegistry::Register<MeshRenderer>("MeshRenderer")
        .Custom("sortingOrder", Setter<MeshRenderer>(&Renderer::SetSortingOrder))
        .Custom("shadowCastingMode", EnumSetter<MeshRenderer>(&Renderer::SetShadowCastingMode, {"Off", "On"}))
        .Custom("materials", [](MeshRenderer& r, const json& j, const PrefabContext&) {
            // Read into a local list, so that one that can't be read leaves the renderer's
            // materials alone.
            std::vector<std::shared_ptr<Material>> mats;
            if (!ReadMaterialListJson(j, mats)) return false;
            r.SetSharedMaterials(std::move(mats));
            return true;
        });
    TypeRegistry::Register<Volume>("Volume")
        .Field("weight", &Volume::weight)
        .Field("priority", &Volume::priority)
        .Custom("bloom", [](Volume& v, const json& j, const PrefabContext&) {
            if (!j.is_object()) return false;
            // Starts from Bloom's own defaults, so {"intensity": 2, "threshold": 0.9} sets two
            // values and leaves scatter at its default.
            Bloom bloom;
            for (const auto& [name, field] : std::initializer_list<std::pair<const char*, float*>>{
                     {"intensity", &bloom.intensity}, {"threshold", &bloom.threshold}, {"scatter", &bloom.scatter}}) {
                if (!j.contains(name)) continue;
                // Integers count as numbers too, so 2 is read as 2.0; a string such as "bright"
                // refuses the whole bloom, even if the other values are fine.
                if (!j[name].is_number()) return false;
                *field = j[name].get<float>();
            }
            if (j.contains("active")) {
                // Takes true or false and nothing else; 0 and 1 are refused.
                if (!j["active"].is_boolean()) return false;
                bloom.active = j["active"].get<bool>();
            }
            v.profile().bloom = bloom;
            return true;
        });
}

} // namespace engine
