// Reading materials from prefab JSON, for every renderer and for game components that keep a list
// of materials: {"shader": "Lit", "color": "#9D261C", "blend": "Additive", "renderQueue": 3000,
// "floats": {"_Name": 0.5}, "colors": {"_EmissionColor": [2, 1.6, 0.8]}, "mainTexture":
// "builtin:softdot", "name": "Nut0"}; only the shader is
// required. Textures are "builtin:softdot" (a round glow), "builtin:white", or a PNG path under
// the built-in resources.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Material.h"

namespace engine {

// Null for anything but an object with a shader name; an unknown shader falls back as
// Material::Create does.
std::shared_ptr<Material> ReadMaterialJson(const nlohmann::json& j);
// False, with `out` untouched, unless `j` is an array of readable materials.
bool ReadMaterialListJson(const nlohmann::json& j, std::vector<std::shared_ptr<Material>>& out);

} // namespace engine
