/*
 * Keeps the triangle lists, bounds and change counter of a mesh, and builds procedural shapes from
 * them. The shape builders append vertices and normals through small helpers, gather indices in a
 * local list, and store those only at the end, followed by the bounds. Flat-sided shapes give each
 * face its own vertices, so edges stay hard; the sphere shares its vertices and looks smooth.
 * Every edit made through the methods here raises the version, which the GPU copy relies on.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {
// Atomic, so meshes made on different threads still get different ids. Counting starts at 1, so
// the first mesh does not get 0.
std::atomic<uint64_t> g_nextMeshId{1};
constexpr float kPi = 3.14159265358979f;

// Appends a flat quad (a, b, c, d counter-clockwise seen from its normal side).
void AddQuad(Mesh& m, std::vector<uint32_t>& tris, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d, const glm::vec3& n) {
    // Taken before the insert, so the indices point at the new corners: with 4 vertices already
    // present, base is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.normals.insert(m.normals.end(), {n, n, n, n});
    m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Call once all vertices are in place: the white colours are sized from them and the bounds read
// them. All indices go to submesh 0.
void Finish(Mesh& m, std::vector<uint32_t> tris) {
    m.colors.assign(m.vertices.size(), glm::vec4(1.0f));
    m.SetTriangles(std::move(tris));
    m.RecalculateBounds();
}

// Appends a flat triangle.
void AddTriangle(Mesh& m, std::vector<uint32_t>& tris, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    // The normal follows the winding of a, b, c, so swapping two corners flips the face and its
    // lighting together.
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle without area has no direction to normalise. It gets an upward normal instead of a
    // division by zero, as happens for the top cap of a SegmentedCylinder whose topRadius is 0.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    m.vertices.insert(m.vertices.end(), {a, b, c});
    m.normals.insert(m.normals.end(), {n, n, n});
    m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {0.5f, 1}});
    tris.insert(tris.end(), {base, base + 1, base + 2});
}

// A ring in the XZ plane at height y.
glm::vec3 OnCircle(float radius, float angle, float y) {
    // Angle 0 lies on +X and a quarter turn on +Z, so growing angles run clockwise seen from
    // above. The corner order of walls and caps depends on this.
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}
} // namespace

// Starts with one empty submesh, since the rest of the class keeps at least one.
Mesh::Mesh(std::string name) : name_(std::move(name)), id_(g_nextMeshId.fetch_add(1)), submeshes_(1) {}

// Shrinking drops the last triangle lists, growing adds empty ones, and a count below 1 becomes 1.
void Mesh::SetSubMeshCount(int32_t count) {
    submeshes_.resize(static_cast<size_t>(std::max(1, count)));
    ++version_;
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int32_t submesh) {
    if (submesh < 0) return;
    // Storing past the end grows the list: submesh 2 on a new mesh gives three submeshes, with 0
    // and 1 empty. A negative index is ignored and leaves the version alone.
    if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
    submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
    ++version_;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int32_t submesh) const {
    // Gives the returned reference something lasting to point at when the index is out of range.
    static const std::vector<uint32_t> empty;
    if (submesh < 0 || submesh >= subMeshCount()) return empty;
    return submeshes_[static_cast<size_t>(submesh)];
}

size_t Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& s : submeshes_)
        n += s.size();
    return n;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
    } else {
        // Starting from a zero-size box at the first vertex keeps the origin out of the bounds
        // when the mesh lies away from it.
        bounds_ = {vertices.front(), glm::vec3(0.0f)};
        for (const auto& v : vertices)
            bounds_.Encapsulate(v);
    }
    ++version_;
}

// Each vertex sums the normals of the triangles that use its index, then the sum is scaled to
// length 1. Vertices at the same place but with different indices are not merged, so hard edges
// built from separate corners stay hard.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (const auto& tris : submeshes_) {
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // A triangle with an index past the vertices is skipped whole, so it neither reads nor
            // adds to a slot that does not exist.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // Left unnormalised on purpose of weighting: the length is twice the triangle's area,
            // so large faces pull the shared normal harder than small ones.
            const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    // Vertices that no triangle uses, or whose normals cancel out, would divide by zero here, so
    // they point up.
    for (auto& n : normals)
        n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    ++version_;
}

// The name and id survive, and the version goes up, so this remains the same mesh with new
// content.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    submeshes_.assign(1, {});
    bounds_ = {};
    ++version_;
}

// Six separate quads give 24 vertices and 36 indices, with each corner repeated three times so
// that each face keeps its own normal.
std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
    auto m = std::make_shared<Mesh>("Box");
    const glm::vec3 h = size * 0.5f;
    std::vector<uint32_t> t;
    // +X, -X, +Y, -Y, +Z, -Z
    AddQuad(*m, t, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
    AddQuad(*m, t, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
    AddQuad(*m, t, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
    AddQuad(*m, t, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
    AddQuad(*m, t, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
    AddQuad(*m, t, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
    Finish(*m, std::move(t));
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int32_t segments) {
    auto m = std::make_shared<Mesh>("Cylinder");
    segments = std::max(3, segments);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    std::vector<uint32_t> t;
    for (int32_t i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        // One normal for the whole wall strip, taken at its middle angle, makes the side faceted.
        // With 24 segments a strip spans 15 degrees, so the first one faces 7.5 degrees.
        const glm::vec3 n = glm::normalize(OnCircle(1.0f, (a0 + a1) * 0.5f, 0.0f));
        AddQuad(*m, t, OnCircle(radius, a0, y0), OnCircle(radius, a0, y1), OnCircle(radius, a1, y1),
                OnCircle(radius, a1, y0), n);
        // Caps as fans of triangles from the centre.
        for (const float y : {y0, y1}) {
            const auto base = static_cast<uint32_t>(m->vertices.size());
            // The sign of y tells the caps apart, so height must be positive for the upper one to
            // get the upward normal.
            const glm::vec3 cn(0, y > 0 ? 1.0f : -1.0f, 0);
            m->vertices.insert(m->vertices.end(),
                               {{0, y, 0}, OnCircle(radius, a0, y), OnCircle(radius, a1, y)});
            m->normals.insert(m->normals.end(), {cn, cn, cn});
            m->uv.insert(m->uv.end(), {{0.5f, 0.5f}, {0, 0}, {1, 0}});
            t.insert(t.end(), {base, base + 1, base + 2});
        }
    }
    Finish(*m, std::move(t));
    return m;
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int32_t segments) {
    auto m = std::make_shared<Mesh>("Cone");
    segments = std::max(3, segments);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    const glm::vec3 tip(0, y1, 0), centre(0, y0, 0);
    std::vector<uint32_t> t;
    for (int32_t i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        // Outward and upward faces (counter-clockwise seen from outside).
        AddTriangle(*m, t, OnCircle(radius, a1, y0), OnCircle(radius, a0, y0), tip);
        AddTriangle(*m, t, OnCircle(radius, a0, y0), OnCircle(radius, a1, y0), centre);
    }
    Finish(*m, std::move(t));
    return m;
}

std::shared_ptr<Mesh> Mesh::Prism(int32_t sides, float radius, float height) {
    // The result carries the name "SegmentedCylinder", which matters to code that looks meshes up
    // by name. Both caps are present, and fewer than 3 sides become 3.
    return SegmentedCylinder(radius, radius, height, sides, 1);
}

std::shared_ptr<Mesh> Mesh::SegmentedCylinder(float bottomRadius, float topRadius, float height, int32_t sides,
                                              int32_t rings, int32_t submeshes, bool bottomCap) {
    auto m = std::make_shared<Mesh>("SegmentedCylinder");
    sides = std::max(3, sides);
    rings = std::max(1, rings);
    submeshes = std::max(1, submeshes);
    // Bands of one submesh are not adjacent, and SetTriangles replaces a whole list, so indices
    // are gathered per submesh first. The vertices still go into one shared stream.
    std::vector<std::vector<uint32_t>> parts(static_cast<size_t>(submeshes));
    const float y0 = -height * 0.5f;
    for (int32_t r = 0; r < rings; ++r) {
        const float fa = static_cast<float>(r) / rings, fb = static_cast<float>(r + 1) / rings;
        const float ya = y0 + height * fa, yb = y0 + height * fb;
        // The radius changes evenly with height: from 1 to 0.5 over two rings, the first band goes
        // from 1 to 0.75 and the second from 0.75 to 0.5.
        const float ra = bottomRadius + (topRadius - bottomRadius) * fa;
        const float rb = bottomRadius + (topRadius - bottomRadius) * fb;
        std::vector<uint32_t>& t = parts[static_cast<size_t>(r % submeshes)];
        for (int32_t i = 0; i < sides; ++i) {
            const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
            const glm::vec3 p00 = OnCircle(ra, a0, ya), p01 = OnCircle(ra, a1, ya);
            const glm::vec3 p10 = OnCircle(rb, a0, yb), p11 = OnCircle(rb, a1, yb);
            const glm::vec3 n = glm::normalize(glm::cross(p10 - p00, p01 - p00));
            AddQuad(*m, t, p00, p10, p11, p01, n);
        }
    }
    // Caps belong to the first band's and the last band's material.
    for (const bool top : {false, true}) {
        if (!top && !bottomCap) continue;
        const float y = top ? -y0 : y0;
        const float radius = top ? topRadius : bottomRadius;
        // With 4 rings and 2 submeshes the bottom cap joins band 0 in submesh 0, and the top cap
        // joins band 3 in submesh 1.
        std::vector<uint32_t>& t = parts[static_cast<size_t>((top ? rings - 1 : 0) % submeshes)];
        for (int32_t i = 0; i < sides; ++i) {
            const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
            if (top) {
                AddTriangle(*m, t, OnCircle(radius, a0, y), glm::vec3(0, y, 0), OnCircle(radius, a1, y));
            } else {
                AddTriangle(*m, t, OnCircle(radius, a1, y), glm::vec3(0, y, 0), OnCircle(radius, a0, y));
            }
        }
    }
    // Finish would put everything into submesh 0, so its steps are done here by hand.
    m->colors.assign(m->vertices.size(), glm::vec4(1.0f));
    // Stores empty parts too, so the mesh has the requested number of submeshes even when there
    // are fewer rings than that.
    for (int32_t s = 0; s < submeshes; ++s)
        m->SetTriangles(std::move(parts[static_cast<size_t>(s)]), s);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Roof(float width, float depth, float height) {
    auto m = std::make_shared<Mesh>("Roof");
    const float x = width * 0.5f, z = depth * 0.5f, y0 = -height * 0.5f, y1 = height * 0.5f;
    std::vector<uint32_t> t;
    const glm::vec3 ridgeL(-x, y1, 0), ridgeR(x, y1, 0);
    const glm::vec3 frontL(-x, y0, z), frontR(x, y0, z), backL(-x, y0, -z), backR(x, y0, -z);
    // The slope runs along (0, height, -z), and (0, z, height) is at right angles to it. For depth
    // 1 and height 0.5 both parts are 0.5, a normal tilted 45 degrees.
    const glm::vec3 front = glm::normalize(glm::vec3(0, z, height));
    const glm::vec3 back = glm::normalize(glm::vec3(0, z, -height));
    AddQuad(*m, t, frontL, frontR, ridgeR, ridgeL, front);
    AddQuad(*m, t, backR, backL, ridgeL, ridgeR, back);
    // The gable ends face -X and +X by their corner order. No face closes the underside.
    AddTriangle(*m, t, backL, frontL, ridgeL);
    AddTriangle(*m, t, frontR, backR, ridgeR);
    Finish(*m, std::move(t));
    return m;
}

std::shared_ptr<Mesh> Mesh::HexPrism(float outerRadius, float innerRadius, float height,
                                     int32_t holeSegments) {
    auto m = std::make_shared<Mesh>("HexPrism");
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    std::vector<uint32_t> t;
    // Outer walls: six flat faces.
    for (int i = 0; i < 6; ++i) {
        const float a0 = kPi / 3 * i, a1 = kPi / 3 * (i + 1);
        const glm::vec3 n = glm::normalize(OnCircle(1.0f, (a0 + a1) * 0.5f, 0.0f));
        AddQuad(*m, t, OnCircle(outerRadius, a0, y0), OnCircle(outerRadius, a0, y1),
                OnCircle(outerRadius, a1, y1), OnCircle(outerRadius, a1, y0), n);
    }
    // The hexagon's edge at angle a (its distance from the centre varies between the corners).
    auto hexEdge = [&](float a, float y) {
        const float sector = std::floor(a / (kPi / 3));
        // The angle from the middle of the current side, between -30 and +30 degrees. Rounding at
        // a corner may pick the neighbouring side, but the cosine is the same for both signs, so
        // the radius does not jump.
        const float local = a - sector * (kPi / 3) - kPi / 6;
        // For outerRadius 0.5 the middle of a side is 0.433 from the axis, and at a corner this
        // gives 0.433 / 0.866 = 0.5. A hole has to stay below that smaller distance to leave a
        // wall.
        const float r = outerRadius * std::cos(kPi / 6) / std::cos(local);
        return OnCircle(r, a, y);
    };
    // Rounded down to a multiple of 6, so that each corner of the hexagon falls on a segment
    // border; otherwise the caps would cut the corners off. 20 becomes 18, and 4 becomes 6.
    const int32_t segs = std::max(6, holeSegments - holeSegments % 6);
    for (int32_t i = 0; i < segs; ++i) {
        const float a0 = 2 * kPi * i / segs, a1 = 2 * kPi * (i + 1) / segs;
        for (const float y : {y0, y1}) {
            const glm::vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
            if (innerRadius > 0.0f) {
                AddQuad(*m, t, OnCircle(innerRadius, a0, y), hexEdge(a0, y), hexEdge(a1, y),
                        OnCircle(innerRadius, a1, y), n);
            } else {
                const auto base = static_cast<uint32_t>(m->vertices.size());
                m->vertices.insert(m->vertices.end(), {{0, y, 0}, hexEdge(a0, y), hexEdge(a1, y)});
                m->normals.insert(m->normals.end(), {n, n, n});
                m->uv.insert(m->uv.end(), {{0.5f, 0.5f}, {0, 0}, {1, 0}});
                t.insert(t.end(), {base, base + 1, base + 2});
            }
        }
        if (innerRadius > 0.0f) {
            // The hole's wall faces the axis.
            const glm::vec3 n = -glm::normalize(OnCircle(1.0f, (a0 + a1) * 0.5f, 0.0f));
            // The angles go from a1 to a0, the reverse of the outer wall, so that the winding
            // faces the axis as the normal does.
            AddQuad(*m, t, OnCircle(innerRadius, a1, y0), OnCircle(innerRadius, a1, y1),
                    OnCircle(innerRadius, a0, y1), OnCircle(innerRadius, a0, y0), n);
        }
    }
    Finish(*m, std::move(t));
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(const glm::vec2& size) {
    auto m = std::make_shared<Mesh>("Quad");
    const glm::vec2 h = size * 0.5f;
    std::vector<uint32_t> t;
    AddQuad(*m, t, {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, -1});
    Finish(*m, std::move(t));
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int32_t rings, int32_t segments) {
    auto m = std::make_shared<Mesh>("Sphere");
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    // Rings run from the bottom pole (v = 0) to the top one (v = 1). Both loops include their last
    // step, so the seam has two columns of vertices at the same place, with u = 0 and u = 1;
    // sharing one would squeeze the whole texture into the last segment.
    for (int32_t r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        const float phi = v * kPi;
        for (int32_t s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float theta = u * 2 * kPi;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uv.emplace_back(u, v);
        }
    }
    std::vector<uint32_t> t;
    // Each ring holds one vertex more than there are segments. With 24 segments the stride is 25,
    // so vertex 0 of ring 1 has index 25.
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * stride + s, b = a + stride;
            t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    Finish(*m, std::move(t));
    return m;
}

} // namespace engine
