/*
 * Collects vertices and triangle indices for UI graphics, then writes them out to a Mesh.
 * AddVertex() returns the index that AddTriangle() expects, so vertices come before the triangles
 * that use them.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

uint32_t UIMesh::AddVertex(const glm::vec3& p, const glm::vec2& uv, const Color& c) {
    vertices_.push_back({p, uv, c.ToVec4()});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void UIMesh::AddRect(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                     const glm::vec2& uvMax, const Color& c) {
    // A rect with no width or height, or with swapped corners, adds nothing.
    if (max.x <= min.x || max.y <= min.y) return;
    const uint32_t a = AddVertex({min.x, min.y, 0}, uvMin, c);
    const uint32_t b = AddVertex({min.x, max.y, 0}, {uvMin.x, uvMax.y}, c);
    const uint32_t d = AddVertex({max.x, max.y, 0}, uvMax, c);
    const uint32_t e = AddVertex({max.x, min.y, 0}, {uvMax.x, uvMin.y}, c);
    // The two triangles share the diagonal from a to d and wind the same way; in an empty mesh the
    // indices are 0, 1, 2 and 2, 3, 0.
    AddTriangle(a, b, d);
    AddTriangle(d, e, a);
}

void UIMesh::FillMesh(Mesh& mesh) const {
    mesh.vertices.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.normals.clear();
    // The four arrays grow together, so one index addresses the same vertex in each.
    for (const Vertex& v : vertices_) {
        mesh.vertices.push_back(v.position);
        mesh.uv.push_back(v.uv);
        mesh.colors.push_back(v.color);
        mesh.normals.emplace_back(0, 0, -1);
    }
    mesh.SetTriangles(indices_);
    mesh.RecalculateBounds();
}

} // namespace engine
