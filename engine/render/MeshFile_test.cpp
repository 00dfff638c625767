// Mesh files and the procedural scenery shapes: the file keeps every stream and submesh, and a
// damaged file is refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshFile.h"

namespace {

using namespace engine;

// A 2-high cylinder with two submeshes. The green channel runs 0.4, 0.5, 0.6 from vertex to
// vertex, so neighbouring colours differ and a shifted or repeated entry shows up.
std::shared_ptr<Mesh> TwoMaterialMesh() {
    auto m = Mesh::SegmentedCylinder(0.6f, 0.4f, 2.0f, 6, 4, 2);
    // The loop overwrites colours the shape already has; it adds none.
    for (size_t i = 0; i < m->colors.size(); ++i)
        m->colors[i] = glm::vec4(0.2f, 0.4f + 0.1f * static_cast<float>(i % 3), 0.8f, 1.0f);
    return m;
}

TEST(MeshFile, KeepsStreamsSubmeshesAndNamesOfEveryMesh) {
    const auto striped = TwoMaterialMesh();
    auto bare = std::make_shared<Mesh>("Bare");
    bare->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare->SetTriangles({0, 1, 2});
    const Bytes bytes = MeshLibrary::Encode({striped, bare});
    std::string error;
    auto library = MeshLibrary::FromBytes("Scene.mesh", bytes, error);
    // Stops the test here on a refusal and prints the reader's reason, since the lines below
    // dereference the library.
    ASSERT_TRUE(library) << error;
    ASSERT_EQ(library->meshes().size(), 2u);
    const auto read = library->Find("SegmentedCylinder");
    ASSERT_TRUE(read);
    // Positions, normals and UVs are stored as 32-bit floats, so they must come back bit for bit
    // and are compared without a tolerance.
    EXPECT_EQ(read->vertices, striped->vertices);
    EXPECT_EQ(read->normals, striped->normals);
    EXPECT_EQ(read->uv, striped->uv);
    ASSERT_EQ(read->subMeshCount(), 2);
    EXPECT_EQ(read->GetTriangles(0), striped->GetTriangles(0));
    EXPECT_EQ(read->GetTriangles(1), striped->GetTriangles(1));
    // Colours pass through 8 bits, so half a step may be lost: 0.5 * 255 = 127.5 has to become 127
    // or 128. The limit of 0.51 steps allows that and no more.
    for (size_t i = 0; i < read->colors.size(); ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(read->colors[i][c], striped->colors[i][c], 0.51f / 255.0f);
    EXPECT_EQ(read->bounds().min(), striped->bounds().min());
    // A mesh stored without normals and colours gets computed normals and white.
    const auto plain = library->Find("Bare");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->normals.size(), 3u);
    // The triangle lies in the xy plane, so its computed normal runs along z; the test accepts
    // either direction.
    EXPECT_NEAR(std::abs(plain->normals[0].z), 1.0f, 1e-5f);
    EXPECT_EQ(plain->colors[2], glm::vec4(1.0f));
    EXPECT_EQ(library->Find("Nothing"), nullptr);
    // The same meshes give the same bytes.
    EXPECT_EQ(MeshLibrary::Encode({striped, bare}), bytes);
}

// Every case damages a copy of one good file in a single place, so a refusal points to the check
// for that place.
TEST(MeshFile, DamagedFilesAreRefusedWhole) {
    auto tri = std::make_shared<Mesh>("Tri");
    tri->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    tri->SetTriangles({0, 1, 2});
    const Bytes good = MeshLibrary::Encode({tri});
    // Byte offsets of the one mesh: magic 8, count 4, name length 2 + 3, vertex count 4,
    // streams 4, submeshes 4, positions 36, colours 12, uvs 24, index count 4, indices 12.
    const size_t vertexCountAt = 8 + 4 + 2 + 3;
    // Counted back from the end, because the three u32 indices close the file: 117 bytes in all,
    // so the first index is at 105.
    const size_t firstIndexAt = good.size() - 12;
    // Returns a changed copy and leaves the good file as it was for the next case. memcpy is
    // needed because an offset such as 17 is not aligned for a u32.
    const auto patch = [&](size_t at, uint32_t value) {
        Bytes b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    // patch takes a u32, so the bit pattern of the float is copied; a plain conversion would not
    // keep it.
    const float nan = std::nanf("");
    uint32_t nanBits;
    std::memcpy(&nanBits, &nan, 4);
    // The bad values sit just past what is allowed where they can: index 3 is the first one
    // invalid for 3 vertices, and stream 8 is the next bit after 1, 2 and 4. The first position
    // starts 12 bytes after the vertex count, behind the streams and submesh count.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"not a mesh file", Bytes(good.begin() + 1, good.end())},
        {"cut in the middle", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"cut at the end", Bytes(good.begin(), good.end() - 1)},
        {"a byte too many", [&] { Bytes b = good; b.push_back(0); return b; }()},
        {"vertex count beyond the file", patch(vertexCountAt, 1000000)},
        {"index past the vertices", patch(firstIndexAt, 3)},
        {"position not a number", patch(vertexCountAt + 12, nanBits)},
        {"unknown stream", patch(vertexCountAt + 4, 8)},
        {"no submesh", patch(vertexCountAt + 8, 0)},
        {"mesh count without meshes", patch(8, 2)},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        // EXPECT rather than ASSERT, so one accepted file does not keep the remaining cases from
        // running.
        EXPECT_EQ(MeshLibrary::FromBytes("Bad.mesh", bytes, error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(MeshShapes, SceneryShapesSpanTheirSizeWithUnitNormals) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 min, max;
        int32_t submeshes;
    };
    // The corners assume shapes centred on the origin. They also fix how a shape is turned: the
    // 4-sided prism of radius 1 reaches 1 on x and z only with its corners on the axes; turned by
    // 45 degrees it would reach about 0.71.
    const std::vector<Case> cases = {
        {"cone", Mesh::Cone(0.5f, 2.0f, 8), {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 1},
        {"prism", Mesh::Prism(4, 1.0f, 0.5f), {-1.0f, -0.25f, -1.0f}, {1.0f, 0.25f, 1.0f}, 1},
        {"tapered", Mesh::SegmentedCylinder(1.0f, 0.5f, 3.0f, 8, 3, 2), {-1, -1.5f, -1}, {1, 1.5f, 1}, 2},
        {"roof", Mesh::Roof(2.0f, 1.0f, 0.6f), {-1.0f, -0.3f, -0.5f}, {1.0f, 0.3f, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        const Bounds& b = c.mesh->bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.min()[i], c.min[i], 1e-4f) << c.name << " axis " << i;
            EXPECT_NEAR(b.max()[i], c.max[i], 1e-4f) << c.name << " axis " << i;
        }
        EXPECT_EQ(c.mesh->subMeshCount(), c.submeshes) << c.name;
        // The face check below looks up normals by vertex index, so a size mismatch has to end the
        // test.
        ASSERT_EQ(c.mesh->normals.size(), c.mesh->vertices.size()) << c.name;
        for (const glm::vec3& n : c.mesh->normals)
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << c.name;
        EXPECT_EQ(c.mesh->indexCount() % 3, 0u) << c.name;
        for (int32_t s = 0; s < c.mesh->subMeshCount(); ++s) {
            const auto& tris = c.mesh->GetTriangles(s);
            EXPECT_FALSE(tris.empty()) << c.name << " submesh " << s;
            // Every shape is convex: each flat face looks away from the middle.
            for (size_t i = 0; i < tris.size(); i += 3) {
                const auto& v = c.mesh->vertices;
                // For a convex shape the line from the middle to a face's centroid points
                // outwards, so a positive dot product means the normal does too.
                const glm::vec3 centroid = (v[tris[i]] + v[tris[i + 1]] + v[tris[i + 2]]) / 3.0f;
                EXPECT_GT(glm::dot(c.mesh->normals[tris[i]], centroid - b.center), 0.0f) << c.name << " face " << i;
            }
        }
    }
    // Stripes alternate between the two submeshes: the lowest band and the one above differ.
    const auto striped = Mesh::SegmentedCylinder(1.0f, 1.0f, 2.0f, 6, 2, 2);
    // The cylinder's base is at y -1. Submesh 0 has to start below the middle and submesh 1 above
    // the base; the 1e-3 keeps a rounded -1 from passing as higher.
    EXPECT_LT(striped->vertices[striped->GetTriangles(0)[0]].y, 0.0f);
    EXPECT_GT(striped->vertices[striped->GetTriangles(1)[0]].y, -1.0f + 1e-3f);
}

} // namespace
