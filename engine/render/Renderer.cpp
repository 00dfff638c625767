/*
 * Keeps a renderer's registration, materials and property block, and fills in the part of a draw
 * call that subclasses share. OnEnable sets registered_ once a render system has taken the
 * renderer, and both OnDisable and the destructor test that flag before unregistering. Subclasses
 * pass their mesh, material and matrix through MakeDraw.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() {
    if (registered_) {
        if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
    } else {
        materials_.front() = std::move(m);
    }
    // The slot may now hold a material others use, so the next material() call must clone again.
    ownsFirstMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) materials_.push_back(Material::Create("Unlit/Color"));
    if (!ownsFirstMaterial_ && materials_.front()) {
        materials_.front() = materials_.front()->Clone();
        ownsFirstMaterial_ = true;
    }
    return materials_.front();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // An empty block is stored as null, which HasPropertyBlock reads as unset. Setting a block
    // replaces the pointer, so draws already made keep their old values.
    block_ = block.isEmpty() ? nullptr : std::make_shared<const MaterialPropertyBlock>(block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    out = block_ ? *block_ : MaterialPropertyBlock{};
}

void Renderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) {
        rs->Register(this);
        registered_ = true;
    }
}

void Renderer::OnDisable() {
    if (registered_) {
        if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
        registered_ = false;
    }
}

DrawCall Renderer::MakeDraw(const std::shared_ptr<const Mesh>& mesh, int32_t submesh,
                            const std::shared_ptr<Material>& material, const glm::mat4& model,
                            const DrawContext& ctx) const {
    DrawCall dc;
    dc.mesh = mesh;
    dc.submesh = submesh;
    dc.material = material;
    dc.block = block_;
    dc.model = model;
    dc.objectName = gameObject()->name();
    dc.sortingOrder = sortingOrder_;
    const glm::vec3 center =
        mesh ? glm::vec3(model * glm::vec4(mesh->bounds().center, 1.0f)) : glm::vec3(model[3]);
    // Depth along the view direction, not straight-line distance: from the origin looking along
    // +z, a centre at (3, 0, 4) gives 4, not 5.
    dc.distance = glm::dot(center - ctx.cameraPosition, ctx.cameraForward);
    if (material && material->transparent()) dc.depthWrite = false;
    return dc;
}

} // namespace engine
