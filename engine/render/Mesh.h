// Meshes: vertex streams (positions, normals, uvs, colours), triangle lists per submesh and bounds,
// plus the procedural shapes the game builds from code (box, cylinder, hexagonal prism with a hole,
// and the low-poly pieces of scenery: cone, prism, segmented cylinder, gable roof).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");

    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    // Grows on every change so the GPU copy knows to upload again.
    uint64_t version() const { return version_; }

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;

    int32_t subMeshCount() const { return static_cast<int32_t>(submeshes_.size()); }
    void SetSubMeshCount(int32_t count);
    void SetTriangles(std::vector<uint32_t> triangles, int32_t submesh = 0);
    const std::vector<uint32_t>& GetTriangles(int32_t submesh = 0) const;
    // Index count over all submeshes.
    size_t indexCount() const;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void RecalculateNormals();
    // Call after editing the public streams directly.
    void MarkChanged() { ++version_; }
    void Clear();

    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int32_t segments = 24);
    // A hexagonal prism standing on the XZ plane, its axis along Y, with a round hole of `innerRadius`
    // through it (0: solid). The nut of the puzzle.
    static std::shared_ptr<Mesh> HexPrism(float outerRadius = 0.5f, float innerRadius = 0.2f,
                                          float height = 0.3f, int32_t holeSegments = 24);
    static std::shared_ptr<Mesh> Quad(const glm::vec2& size = glm::vec2(1.0f));
    // A cone on the XZ plane, its tip up, centred on its height; flat faces.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int32_t segments = 12);
    // A straight prism of `sides` flat faces around Y, centred on its height.
    static std::shared_ptr<Mesh> Prism(int32_t sides = 6, float radius = 0.5f, float height = 1.0f);
    // A tapering cylinder of `rings` stacked bands with flat faces, centred on its height; band k
    // goes into submesh k % submeshes (two submeshes make stripes of two materials). The top is
    // capped, the bottom is open when `bottomCap` is false.
    static std::shared_ptr<Mesh> SegmentedCylinder(float bottomRadius = 0.5f, float topRadius = 0.5f,
                                                   float height = 1.0f, int32_t sides = 8, int32_t rings = 4,
                                                   int32_t submeshes = 1, bool bottomCap = true);
    // A gable roof: its ridge along X at the top, two slopes down to the eaves of `width` (X) by
    // `depth` (Z), and the two gable triangles; centred on its height.
    static std::shared_ptr<Mesh> Roof(float width = 1.0f, float depth = 1.0f, float height = 0.5f);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int32_t rings = 12, int32_t segments = 24);

private:
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<std::vector<uint32_t>> submeshes_;
    Bounds bounds_;
};

} // namespace engine
