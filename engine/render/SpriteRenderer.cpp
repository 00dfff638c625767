/*
 * Turns a sprite into a textured quad and adds one draw of it per non-null material. Setters mark
 * the quad dirty, and CollectDraws rebuilds it before use, so several changes between draws cost
 * one rebuild. Moving the object needs no rebuild, because the transform goes into the draw's
 * matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(Material::Create("Particles/Unlit", "Sprites-Default"));
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    dirty_ = true;
}

void SpriteRenderer::SetColor(const Color& c) {
    color_ = c;
    dirty_ = true;
}

void SpriteRenderer::SetFlipX(bool on) {
    flipX_ = on;
    dirty_ = true;
}

void SpriteRenderer::SetFlipY(bool on) {
    flipY_ = on;
    dirty_ = true;
}

void SpriteRenderer::Rebuild() {
    dirty_ = false;
    mesh_->Clear();
    // With no sprite the mesh stays cleared and is no longer dirty, so nothing is rebuilt until a
    // setter runs.
    if (!sprite_) return;
    const glm::vec4 r = sprite_->rect();
    const float ppu = sprite_->pixelsPerUnit() > 0.0f ? sprite_->pixelsPerUnit() : 100.0f;
    const glm::vec2 size(r.z / ppu, r.w / ppu);
    // The pivot lands on the local origin: a 2 x 1 unit sprite with pivot (0.5, 0.5) spans (-1,
    // -0.5) to (1, 0.5).
    const glm::vec2 lo = -sprite_->pivot() * size;
    const glm::vec2 hi = lo + size;
    glm::vec4 uv = sprite_->uvRect();
    // Flipping swaps texture coordinates, not corners, so the quad keeps its place even with an
    // off-centre pivot.
    if (flipX_) std::swap(uv.x, uv.z);
    if (flipY_) std::swap(uv.y, uv.w);
    mesh_->vertices = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    mesh_->uv = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    mesh_->colors.assign(4, color_.ToVec4());
    mesh_->normals.assign(4, glm::vec3(0, 0, -1));
    mesh_->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh_->RecalculateBounds();
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return {transform()->position(), glm::vec3(0.0f)};
    const glm::vec4 r = sprite_->rect();
    const float ppu = sprite_->pixelsPerUnit() > 0.0f ? sprite_->pixelsPerUnit() : 100.0f;
    const glm::vec2 size(r.z / ppu, r.w / ppu);
    // Worked out from the sprite rather than the mesh, so the bounds are right even before a
    // pending rebuild. A 2 x 1 sprite with pivot (0, 0) has its centre at (1, 0.5).
    const glm::vec2 centre = (glm::vec2(0.5f) - sprite_->pivot()) * size;
    const Bounds local{{centre, 0.0f}, {size * 0.5f, 0.0f}};
    return local.Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) {
    if (dirty_) Rebuild();
    if (!sprite_ || mesh_->vertices.empty()) return;
    for (const auto& m : sharedMaterials()) {
        if (!m) continue;
        DrawCall dc = MakeDraw(mesh_, 0, m, transform()->localToWorldMatrix(), ctx);
        dc.texture = sprite_->texture();
        out.push_back(std::move(dc));
    }
}

} // namespace engine
