/*
 * Turns positions in a list into sorting orders on particle renderers. Prefab loading fills the
 * list and the base through the registered fields, and both Awake and Reset end in ApplyLayers.
 * That step settles the base and writes it back to m_BaseLayer, so a later pass builds on the
 * stored number.
 */
#include "game/framework/ui/ParticleLayer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/framework/log/LogUtil.h"

namespace game {

// Rebuilds the list but keeps a base that is already settled: once 10 is stored, the systems get
// 11, 12 and so on, whatever order the canvas has by then.
void ParticleLayer::Reset() {
    m_Particles.clear();
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
        m_Particles.emplace_back(system);
    ApplyLayers();
}

void ParticleLayer::Awake() {
    ApplyLayers();
}

void ParticleLayer::ApplyLayers() {
    // Any negative base counts as unsettled, not just -1; 0 is a valid base.
    if (m_BaseLayer < 0) {
        if (const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
            m_BaseLayer = canvas->sortingOrder();
        } else {
            LogUtil::LogWarning("Can't find the canvas component in the parent object.",
                                LogModule::ParticleLayer);
            // Storing 0 settles the base, so the warning is not repeated by a later Reset.
            m_BaseLayer = 0;
        }
    }
    // The index also counts skipped entries: with base 10 and the middle of three entries empty,
    // the others get 11 and 13.
    for (size_t i = 0; i < m_Particles.size(); ++i) {
        // A list entry left empty (or a system without a renderer) has nothing to sort.
        engine::ParticleSystem* system = m_Particles[i].Get();
        auto* renderer = system != nullptr ? system->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
        if (renderer != nullptr) renderer->SetSortingOrder(m_BaseLayer + static_cast<int32_t>(i) + 1);
    }
}

void ParticleLayer::RegisterType() {
    engine::TypeRegistry::Register<ParticleLayer>("ParticleLayer")
        .Field("m_BaseLayer", &ParticleLayer::m_BaseLayer)
        // The systems by their paths in the prefab, in sorting order.
        .Custom("m_Particles",
                [](ParticleLayer& layer, const nlohmann::json& j, const engine::PrefabContext& ctx) {
                    if (!j.is_array()) return false;
                    // Collected aside and moved in only after every path has resolved, so a failed
                    // load leaves the layer's list as it was.
                    std::vector<engine::Ref<engine::ParticleSystem>> systems;
                    for (const nlohmann::json& path : j) {
                        if (!path.is_string()) return false;
                        engine::GameObject* go = ctx.ResolveObject(path.get<std::string>());
                        auto* system = go != nullptr ? go->GetComponent<engine::ParticleSystem>() : nullptr;
                        if (system == nullptr) return false;
                        systems.emplace_back(system);
                    }
                    layer.m_Particles = std::move(systems);
                    return true;
                });
}

} // namespace game
