// Tints every particle renderer below its object with one colour (a nut's colour for the flying nut
// and the nut views), through each renderer's property block, never its shared material.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace game {

class ParticleSystemColorHelper : public engine::Behaviour {
public:
    // Finds the renderers below the object, inactive ones included; only the first time.
    void Init();
    void SetColor(const engine::Color& c);
    // Writes the colour to "_TintColor" where the material has it, else "_Color", else nothing.
    void UpdateAlpha();
    void OnEnable() override { UpdateAlpha(); }

    const engine::Color& color() const { return color_; }
    const char* TypeName() const override { return "ParticleSystemColorHelper"; }
    static void RegisterType();

private:
    engine::Color color_ = engine::Color::white();
    std::vector<engine::Ref<engine::ParticleSystemRenderer>> psr_;
    std::vector<engine::MaterialPropertyBlock> psr_block_;
};

} // namespace game
