// Builds one low-poly model from shaped parts: each part a procedural shape placed by a transform,
// painted one colour (baked into the vertex colours) and put in a submesh (0 plain, 1 glowing).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace tools {

// A placement: translation, then rotation (degrees about X, Y, Z in that order), then scale.
struct Place {
    glm::vec3 at{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 Matrix() const;
};

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) : mesh_(std::make_shared<engine::Mesh>(std::move(name))) {}

    // Appends every triangle of every submesh of `shape`, transformed and painted.
    void Add(const engine::Mesh& shape, const Place& place, const glm::vec3& color, int32_t submesh = 0);
    void Add(const std::shared_ptr<engine::Mesh>& shape, const Place& place, const glm::vec3& color,
             int32_t submesh = 0) {
        Add(*shape, place, color, submesh);
    }
    // The same under a parent transform (a part of a house placed by the house's own placement).
    void Add(const std::shared_ptr<engine::Mesh>& shape, const glm::mat4& parent, const Place& place,
             const glm::vec3& color, int32_t submesh = 0);
    // Appends another built model as it is (its own colours and submeshes), transformed.
    void Append(const engine::Mesh& model, const glm::mat4& transform);
    bool empty() const { return mesh_->vertices.empty(); }
    // The finished mesh, with bounds; positions and normals rounded to a fixed grid so the bytes
    // do not hang on the last bit of a sine.
    std::shared_ptr<engine::Mesh> Build();

private:
    void AddTriangles(const engine::Mesh& shape, int32_t fromSubmesh, const glm::mat4& m, const glm::vec4* color,
                      int32_t toSubmesh);
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<uint32_t> parts_[2];
};

} // namespace tools
