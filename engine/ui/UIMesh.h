// Builds the vertices of UI graphics: quads with uvs and colours, appended into a Mesh.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

class UIMesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    uint32_t AddVertex(const glm::vec3& p, const glm::vec2& uv, const Color& c = Color::white());
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    // An axis-aligned quad from min to max with uvs from uvMin to uvMax.
    void AddRect(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const Color& c = Color::white());
    size_t vertexCount() const { return vertices_.size(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    std::vector<Vertex>& vertices() { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::vector<uint32_t>& indices() { return indices_; }
    // Copies into the mesh (replacing its content).
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

} // namespace engine
