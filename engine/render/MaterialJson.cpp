/*
 * Turns JSON values into shared materials and accepts only input it can read in full. A material
 * is created from its shader name, then each optional key that is present is checked and applied
 * in turn. A present but malformed key makes the whole result null and the half-built material is
 * dropped. The list reader runs the single reader on each element and hands over its result at the
 * end, so its caller gets the whole list or no change.
 */
#include "engine/render/MaterialJson.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/ColorJson.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A soft round dot: full in the middle, fading to nothing at the edge (for particles and glows).
std::shared_ptr<Texture2D> SoftDot() {
    // Built on the first call and kept, so every material that asks for the dot shares one
    // texture. C++ runs this initialiser once even if several threads arrive together.
    static const std::shared_ptr<Texture2D> dot = [] {
        constexpr int32_t size = 64;
        auto tex = std::make_shared<Texture2D>(size, size, "softdot");
        for (int32_t y = 0; y < size; ++y) {
            for (int32_t x = 0; x < size; ++x) {
                // Sampling at pixel centres keeps the dot symmetric: x = 0 gives -0.984 and x = 63
                // gives 0.984.
                const float dx = (x + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (y + 0.5f) / size * 2.0f - 1.0f;
                const float falloff = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                // The colour stays white and only alpha falls: halfway out the falloff is 0.5 and
                // alpha 0.25. Corners lie further than 1 from the middle, which the clamp above
                // turns into 0.
                tex->SetPixel(x, y, Color(1, 1, 1, falloff * falloff));
            }
        }
        return tex;
    }();
    return dot;
}

// "builtin:softdot", "builtin:white", or a PNG under the built-in resources; paths that leave
// that folder are refused.
std::shared_ptr<Texture2D> ReadTexture(const std::string& path) {
    if (path == "builtin:softdot") return SoftDot();
    if (path == "builtin:white") return Texture2D::whiteTexture();
    // Two dots anywhere refuse the path, even inside a file name such as "a..b.png". The null
    // makes the whole material fail.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return nullptr;
    return Texture2D::LoadPng(Resources::root() + "/" + path);
}

} // namespace

std::shared_ptr<Material> ReadMaterialJson(const nlohmann::json& j) {
    if (!j.is_object()) return nullptr;
    const auto shader = j.find("shader");
    if (shader == j.end() || !shader->is_string()) return nullptr;
    std::string name = "Material";
    if (const auto n = j.find("name"); n != j.end()) {
        if (!n->is_string()) return nullptr;
        name = n->get<std::string>();
    }
    auto mat = Material::Create(shader->get<std::string>(), name);
    if (const auto c = j.find("color"); c != j.end()) {
        Color color;
        if (!ReadColorJson(*c, color)) return nullptr;
        mat->SetColor(color);
    }
    if (const auto b = j.find("blend"); b != j.end()) {
        if (!b->is_string()) return nullptr;
        const std::string blend = b->get<std::string>();
        // Matching is case-sensitive, and an unknown word such as "additive" fails the material
        // instead of falling back to a default.
        if (blend == "Opaque") {
            mat->SetBlend(BlendMode::Opaque);
        } else if (blend == "Alpha") {
            mat->SetBlend(BlendMode::Alpha);
        } else if (blend == "Additive") {
            mat->SetBlend(BlendMode::Additive);
        } else {
            return nullptr;
        }
    }
    if (const auto t = j.find("mainTexture"); t != j.end()) {
        auto texture = t->is_string() ? ReadTexture(t->get<std::string>()) : nullptr;
        if (!texture) return nullptr;
        mat->SetMainTexture(std::move(texture));
    }
    if (const auto q = j.find("renderQueue"); q != j.end()) {
        // 3000 passes but 3000.0 does not, because the parser stores the latter as a
        // floating-point number.
        if (!q->is_number_integer()) return nullptr;
        mat->SetRenderQueue(q->get<int32_t>());
    }
    if (const auto f = j.find("floats"); f != j.end()) {
        if (!f->is_object()) return nullptr;
        for (const auto& [key, value] : f->items()) {
            if (!value.is_number()) return nullptr;
            mat->SetFloat(key, value.get<float>());
        }
    }
    if (const auto colors = j.find("colors"); colors != j.end()) {
        if (!colors->is_object()) return nullptr;
        for (const auto& [key, value] : colors->items()) {
            Color color;
            if (!ReadColorJson(value, color)) return nullptr;
            mat->SetColor(key, color);
        }
    }
    return mat;
}

bool ReadMaterialListJson(const nlohmann::json& j, std::vector<std::shared_ptr<Material>>& out) {
    if (!j.is_array()) return false;
    std::vector<std::shared_ptr<Material>> mats;
    mats.reserve(j.size());
    for (const auto& m : j) {
        auto mat = ReadMaterialJson(m);
        if (!mat) return false;
        mats.push_back(std::move(mat));
    }
    // Reached only when every element was read. An empty array gets here too, so it empties `out`
    // and returns true.
    out = std::move(mats);
    return true;
}

} // namespace engine
