// Draws the live particles of the ParticleSystem on the same object as quads facing the camera,
// coloured and sized as the system says, with the renderer's material ("Particles/Unlit" unless
// one is set) and sorting order.
#pragma once

#include "engine/render/DynamicMeshes.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();
    const char* TypeName() const override { return "ParticleSystemRenderer"; }
    Bounds bounds() const override;
    void CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) override;

private:
    DynamicMeshes meshes_;
};

} // namespace engine
