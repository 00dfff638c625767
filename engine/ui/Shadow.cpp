/*
 * Adds a shadow to a mesh by placing a moved, tinted copy of its vertices ahead of the originals
 * and doubling the indices. The setters mark the graphic dirty after storing a new value.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::SetEffectColor(const Color& c) {
    effectColor_ = c;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(const glm::vec2& d) {
    effectDistance_ = d;
    SetGraphicDirty();
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    std::vector<UIMesh::Vertex>& vertices = mesh.vertices();
    std::vector<uint32_t>& indices = mesh.indices();
    const auto count = static_cast<uint32_t>(vertices.size());
    if (count == 0) return;
    // The copy goes first, so it is drawn first and lies behind.
    vertices.insert(vertices.begin(), vertices.begin(), vertices.end());
    const glm::vec3 offset(effectDistance_, 0.0f);
    const glm::vec4 tint = effectColor_.ToVec4();
    for (uint32_t i = 0; i < count; ++i) {
        vertices[i].position += offset;
        vertices[i].color *= tint;
    }
    const size_t triangles = indices.size();
    indices.reserve(triangles * 2);
    // The old indices now address the copy; shifted by count they address the originals. With four
    // vertices, index 2 becomes 6.
    for (size_t i = 0; i < triangles; ++i) indices.push_back(indices[i] + count);
}

} // namespace engine
