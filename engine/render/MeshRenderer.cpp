/*
 * Turns the mesh held by the MeshFilter on the same object into world-space bounds and into draw
 * calls, one for each material that is set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Without a mesh the bounds are a point at the object's position.
    if (filter == nullptr || !filter->sharedMesh()) return {transform()->position(), glm::vec3(0.0f)};
    return filter->sharedMesh()->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) return;
    const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
    const glm::mat4& model = transform()->localToWorldMatrix();
    const auto& mats = sharedMaterials();
    const int32_t submeshes = mesh->subMeshCount();
    for (size_t i = 0; i < mats.size(); ++i) {
        if (!mats[i]) continue;
        // With 2 submeshes, materials 0, 1 and 2 draw submeshes 0, 1 and 1. Empty slots still
        // count in i, so they don't shift the pairing.
        const int32_t sub = std::min(static_cast<int32_t>(i), submeshes - 1);
        out.push_back(MakeDraw(mesh, sub, mats[i], model, ctx));
    }
}

} // namespace engine
