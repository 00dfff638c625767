/*
 * Builds one mesh of camera-facing quads from a particle system's live particles and emits draws
 * for it. Centres go through the system's simulation-to-world matrix, while corners are laid out
 * along the camera's axes, so the mesh is already in world space and depends on the view it was
 * collected for. Size and colour are asked of the system per particle, as they change with age.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSystemRenderer::ParticleSystemRenderer() {
    SetSharedMaterial(Material::Create("Particles/Unlit", "Default-Particle"));
}

// With no system or no particles the box is a point at the object's position. That early return
// also keeps the infinite start values below from reaching the result, where their sum would be
// NaN.
Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (ps == nullptr || ps->particles().empty()) return {transform()->position(), glm::vec3(0.0f)};
    const glm::mat4 toWorld = ps->simulationToWorld();
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (const Particle& p : ps->particles()) {
        const glm::vec3 w(toWorld * glm::vec4(p.position, 1.0f));
        const float r = ps->CurrentSize(p) * 0.5f;
        lo = glm::min(lo, w - r);
        hi = glm::max(hi, w + r);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void ParticleSystemRenderer::CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    const auto& material = sharedMaterial();
    if (ps == nullptr || ps->particles().empty() || !material) return;
    // The camera's right and up axes, from the rows of its view matrix.
    const glm::vec3 right(ctx.view[0][0], ctx.view[1][0], ctx.view[2][0]);
    const glm::vec3 up(ctx.view[0][1], ctx.view[1][1], ctx.view[2][1]);
    const glm::vec3 facing = -ctx.cameraForward;
    const glm::mat4 toWorld = ps->simulationToWorld();
    std::shared_ptr<Mesh> mesh = meshes_.Next();
    std::vector<uint32_t> tris;
    const size_t n = ps->particles().size();
    mesh->vertices.reserve(n * 4);
    mesh->uv.reserve(n * 4);
    mesh->colors.reserve(n * 4);
    mesh->normals.reserve(n * 4);
    tris.reserve(n * 6);
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Particle& p : ps->particles()) {
        const glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
        const float size = ps->CurrentSize(p);
        const glm::vec4 color = ps->CurrentColor(p).ToVec4();
        // At 90 degrees c is 0 and s is 1, so the top right corner (0.5, 0.5) goes to (0.5, -0.5),
        // the bottom right.
        const float a = glm::radians(p.rotation);
        const float c = std::cos(a);
        const float s = std::sin(a);
        // Taken before this particle's four vertices are added, so its six indices point at its
        // own quad.
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (const glm::vec2& k : corners) {
            // Turned clockwise on screen by the particle's rotation.
            const glm::vec2 r(k.x * c + k.y * s, -k.x * s + k.y * c);
            mesh->vertices.push_back(centre + (right * r.x + up * r.y) * size);
            mesh->uv.push_back(k + 0.5f);
            mesh->colors.push_back(color);
            mesh->normals.push_back(facing);
        }
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateBounds();
    const auto& mats = sharedMaterials();
    for (const auto& m : mats) {
        if (!m) continue;
        // The identity model matrix leaves the world-space vertices where they are; a second
        // transform would move them twice. Materials share the one mesh.
        DrawCall dc = MakeDraw(mesh, 0, m, glm::mat4(1.0f), ctx);
        dc.objectName = gameObject()->name();
        out.push_back(std::move(dc));
    }
}

} // namespace engine
