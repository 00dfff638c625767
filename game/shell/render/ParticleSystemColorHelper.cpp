/*
 * Caches the particle renderers below an object and writes one stored colour into a property block
 * for each of them. Init fills two parallel vectors, SetColor stores the colour and hands over to
 * UpdateAlpha, and enabling the component pushes the colour again. Until Init has found a renderer
 * the loop has nothing to visit, so a colour set earlier is only remembered.
 */
#include "game/shell/render/ParticleSystemColorHelper.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ColorJson.h"

namespace game {

void ParticleSystemColorHelper::Init() {
    if (!psr_.empty()) return;
    for (engine::ParticleSystemRenderer* r : gameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        psr_.emplace_back(r);
    // Entry i belongs to renderer i, so both vectors must keep the same length and order.
    psr_block_.assign(psr_.size(), engine::MaterialPropertyBlock{});
}

void ParticleSystemColorHelper::SetColor(const engine::Color& c) {
    color_ = c;
    UpdateAlpha();
}

void ParticleSystemColorHelper::UpdateAlpha() {
    for (size_t i = 0; i < psr_.size(); ++i) {
        // A renderer destroyed since Init reads as null and is passed over.
        engine::ParticleSystemRenderer* r = psr_[i].Get();
        if (r == nullptr || !r->enabled()) continue;
        const std::shared_ptr<engine::Material> shared = r->sharedMaterial();
        if (!shared) continue;
        const char* property = shared->HasProperty("_TintColor") ? "_TintColor"
                               : shared->HasProperty("_Color")   ? "_Color"
                                                                 : nullptr;
        if (property == nullptr) continue;
        // Starts from the renderer's present block so that its other properties survive the write
        // back.
        r->GetPropertyBlock(psr_block_[i]);
        psr_block_[i].SetColor(property, color_);
        r->SetPropertyBlock(psr_block_[i]);
    }
}

void ParticleSystemColorHelper::RegisterType() {
    engine::TypeRegistry::Register<ParticleSystemColorHelper>("ParticleSystemColorHelper")
        .Custom("color", [](ParticleSystemColorHelper& h, const nlohmann::json& j, const engine::PrefabContext&) {
            return engine::ReadColorJson(j, h.color_);
        });
}

} // namespace game
