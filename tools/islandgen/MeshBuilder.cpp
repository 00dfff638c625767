/*
 * Turns placed shapes into one flat-shaded mesh. Every Add and Append goes through AddTriangles,
 * which writes vertices straight into the mesh but gathers indices in two lists, plain and
 * glowing; Build rounds the vertices and turns the lists into submeshes, so the mesh has no
 * triangles until then.
 */
#include "tools/islandgen/MeshBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tools {
namespace {

float Snap(float v, float step) {
    return std::round(v / step) * step;
}

} // namespace

// A vertex is scaled first, then turned about z, x and y, and moved last, so scale runs along the
// shape's own axes.
glm::mat4 Place::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(euler.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(euler.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(euler.z), {0, 0, 1});
    return glm::scale(m, scale);
}

void MeshBuilder::AddTriangles(const engine::Mesh& shape, int32_t fromSubmesh, const glm::mat4& m,
                               const glm::vec4* color, int32_t toSubmesh) {
    // Anything above 0 lands in the glowing list, so higher submeshes of an appended model merge
    // into it.
    std::vector<uint32_t>& out = parts_[toSubmesh > 0 ? 1 : 0];
    const std::vector<uint32_t>& tris = shape.GetTriangles(fromSubmesh);
    // Uneven scales bend normals unless the inverse transpose is used; it needs a scale without a
    // zero axis.
    const glm::mat4 normalMatrix = glm::transpose(glm::inverse(m));
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = glm::vec3(m * glm::vec4(shape.vertices[tris[t + static_cast<size_t>(k)]], 1.0f));
        // Flat faces: the low-poly look shades every triangle as one plane.
        glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
        const float len = glm::length(n);
        // A triangle without area has no direction, and dividing by its length would give broken
        // normals.
        if (len < 1e-10f) continue;
        n /= len;
        // Face the way the shape's own normals say, whatever the winding (and a mirroring scale).
        if (!shape.normals.empty()) {
            glm::vec3 own(0.0f);
            for (int k = 0; k < 3; ++k) {
                const uint32_t i = tris[t + static_cast<size_t>(k)];
                if (i < shape.normals.size()) own += shape.normals[i];
            }
            if (glm::dot(n, glm::vec3(normalMatrix * glm::vec4(own, 0.0f))) < 0.0f) n = -n;
        }
        // Corners are not shared, since each face has its own normal: a 12-triangle box becomes 36
        // vertices.
        for (int k = 0; k < 3; ++k) {
            const uint32_t i = tris[t + static_cast<size_t>(k)];
            out.push_back(static_cast<uint32_t>(mesh_->vertices.size()));
            mesh_->vertices.push_back(p[k]);
            mesh_->normals.push_back(n);
            mesh_->colors.push_back(color != nullptr ? *color
                                                     : (i < shape.colors.size() ? shape.colors[i] : glm::vec4(1.0f)));
        }
    }
}

void MeshBuilder::Add(const engine::Mesh& shape, const Place& place, const glm::vec3& color, int32_t submesh) {
    const glm::vec4 c(color, 1.0f);
    const glm::mat4 m = place.Matrix();
    for (int32_t s = 0; s < shape.subMeshCount(); ++s)
        AddTriangles(shape, s, m, &c, submesh);
}

void MeshBuilder::Add(const std::shared_ptr<engine::Mesh>& shape, const glm::mat4& parent, const Place& place,
                      const glm::vec3& color, int32_t submesh) {
    const glm::vec4 c(color, 1.0f);
    // The part is placed within the parent's space first, then moved along with it.
    const glm::mat4 m = parent * place.Matrix();
    for (int32_t s = 0; s < shape->subMeshCount(); ++s)
        AddTriangles(*shape, s, m, &c, submesh);
}

// A null colour keeps the model's vertex colours, with white where it has none.
void MeshBuilder::Append(const engine::Mesh& model, const glm::mat4& transform) {
    for (int32_t s = 0; s < model.subMeshCount(); ++s)
        AddTriangles(model, s, transform, nullptr, s);
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build() {
    for (glm::vec3& p : mesh_->vertices)
        p = {Snap(p.x, 1e-4f), Snap(p.y, 1e-4f), Snap(p.z, 1e-4f)};
    for (glm::vec3& n : mesh_->normals)
        n = {Snap(n.x, 1e-4f), Snap(n.y, 1e-4f), Snap(n.z, 1e-4f)};
    // A model without glowing parts gets a single submesh. The caller receives the builder's own
    // mesh, not a copy, so later Adds would still change its vertices.
    mesh_->SetSubMeshCount(parts_[1].empty() ? 1 : 2);
    mesh_->SetTriangles(parts_[0], 0);
    if (!parts_[1].empty()) mesh_->SetTriangles(parts_[1], 1);
    mesh_->RecalculateBounds();
    return mesh_;
}

} // namespace tools
