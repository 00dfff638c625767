// Sorts the particle systems of a UI effect above the canvas it stands in: the i-th system of the
// list draws at the base order + i + 1, once, when the component is created.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class ParticleLayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    // -1: take the order of the nearest canvas among the object and its ancestors.
    int32_t m_BaseLayer = -1;

    // The authoring reset: lists every particle system of the object and its active descendants,
    // then sorts them again.
    void Reset();
    void Awake() override;

    static void RegisterType();
    const char* TypeName() const override { return "ParticleLayer"; }

private:
    void ApplyLayers();
};

} // namespace game
