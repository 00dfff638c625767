/*
 * Packs meshes into one little-endian byte buffer and rebuilds them from it. The buffer holds a
 * magic and a mesh count, then for each mesh its name, vertex count, stream flags, submesh count,
 * vertex streams and index lists. Encoding and decoding must keep this order in step, because no
 * field carries a tag. Decoding checks sizes against the bytes left before it allocates for them,
 * and the first failure gives up the whole library with a message in `error`.
 */
#include "engine/render/MeshFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[8] = {'H', 'X', 'M', 'E', 'S', 'H', '0', '1'};
// One bit for each optional stream; positions are always stored. The values are part of the
// format, so changing them makes existing files unreadable.
constexpr uint32_t kNormals = 1, kColors = 2, kUvs = 4;
// Far beyond any scene's needs; a larger count is a damaged file, not a reason to allocate.
constexpr uint32_t kMaxCount = 1u << 24;

class Writer {
public:
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    void U16(uint16_t v) { Le(v, 2); }
    void U32(uint32_t v) { Le(v, 4); }
    void F32(float v) {
        uint32_t u;
        // Copies the bit pattern, which keeps the value exact and avoids reading a float through
        // an integer pointer.
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    Bytes bytes;

private:
    void Le(uint32_t v, int n) {
        // The low byte goes first whatever the machine's own order: 0x0102 is written as 02 01.
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
};

// Walks the buffer with pos_ never past its end, and a read that does not fit fails without
// moving. It keeps a reference, so the bytes must outlive it.
class Reader {
public:
    explicit Reader(const Bytes& b) : bytes_(b) {}
    bool Raw(void* out, size_t n) {
        // Compares with what is left, because pos_ + n could overflow for a huge n.
        if (n > bytes_.size() - pos_) return false;
        std::memcpy(out, bytes_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool U16(uint16_t& v) { return Le(v, 2); }
    bool U32(uint32_t& v) { return Le(v, 4); }
    bool F32(float& v) {
        uint32_t u;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, 4);
        // Infinity and NaN count as failed reads, so they cannot reach the bounds or normals.
        return std::isfinite(v);
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }
    size_t Left() const { return bytes_.size() - pos_; }

private:
    template <class T> bool Le(T& v, int n) {
        if (static_cast<size_t>(n) > Left()) return false;
        uint32_t r = 0;
        for (int i = 0; i < n; ++i)
            r |= static_cast<uint32_t>(bytes_[pos_ + static_cast<size_t>(i)]) << (8 * i);
        pos_ += static_cast<size_t>(n);
        v = static_cast<T>(r);
        return true;
    }
    const Bytes& bytes_;
    size_t pos_ = 0;
};

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

uint8_t ToByte(float c) {
    // Values outside 0 to 1 are clamped and the rest rounded, so colours do not come back exactly:
    // 0.5 is stored as 128 and read as 0.502.
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

bool ReadMesh(Reader& r, std::shared_ptr<Mesh>& out, std::string& error) {
    uint16_t nameLength = 0;
    uint32_t vertexCount = 0, streams = 0, submeshCount = 0;
    if (!r.U16(nameLength) || nameLength > r.Left()) return Fail(error, "the mesh name is cut");
    std::string name(nameLength, '\0');
    // The result needs no check, as the length was compared with the remaining bytes above.
    r.Raw(name.data(), nameLength);
    if (!r.U32(vertexCount) || !r.U32(streams) || !r.U32(submeshCount)) return Fail(error, "a header is cut");
    // The flags add up to 7, so any higher bit marks a stream whose size is unknown here. The zero
    // check matches Mesh, which keeps at least one submesh.
    if (vertexCount > kMaxCount || submeshCount == 0 || submeshCount > 256 || (streams & ~7u) != 0)
        return Fail(error, "mesh " + name + " has impossible counts");
    // The vertex streams must fit in what is left before anything is allocated for them.
    const size_t perVertex = 12 + ((streams & kNormals) ? 12 : 0) + ((streams & kColors) ? 4 : 0) +
                             ((streams & kUvs) ? 8 : 0);
    // With all streams a vertex takes 12 + 12 + 4 + 8 = 36 bytes, so 1000 vertices need 36000. The
    // 64-bit product cannot overflow with the vertex count limited above.
    if (static_cast<uint64_t>(perVertex) * vertexCount > r.Left())
        return Fail(error, "mesh " + name + " is cut");
    auto mesh = std::make_shared<Mesh>(name);
    const auto readVec3s = [&](std::vector<glm::vec3>& v) {
        v.resize(vertexCount);
        for (glm::vec3& p : v)
            if (!r.F32(p.x) || !r.F32(p.y) || !r.F32(p.z)) return false;
        return true;
    };
    if (!readVec3s(mesh->vertices)) return Fail(error, "mesh " + name + " has a bad position");
    if ((streams & kNormals) && !readVec3s(mesh->normals)) return Fail(error, "mesh " + name + " has a bad normal");
    if (streams & kColors) {
        mesh->colors.resize(vertexCount);
        for (glm::vec4& c : mesh->colors) {
            uint8_t rgba[4];
            if (!r.Raw(rgba, 4)) return Fail(error, "mesh " + name + " has a bad colour");
            c = glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
        }
    } else {
        mesh->colors.assign(vertexCount, glm::vec4(1.0f));
    }
    if (streams & kUvs) {
        mesh->uv.resize(vertexCount);
        for (glm::vec2& t : mesh->uv)
            if (!r.F32(t.x) || !r.F32(t.y)) return Fail(error, "mesh " + name + " has a bad uv");
    }
    mesh->SetSubMeshCount(static_cast<int32_t>(submeshCount));
    for (uint32_t s = 0; s < submeshCount; ++s) {
        uint32_t count = 0;
        // Whole triangles only, and the list must fit in the remaining bytes before it is
        // allocated. That is why the index reads below are not checked one by one.
        if (!r.U32(count) || count % 3 != 0 || static_cast<uint64_t>(count) * 4 > r.Left())
            return Fail(error, "mesh " + name + " has a cut submesh");
        std::vector<uint32_t> indices(count);
        for (uint32_t& i : indices) {
            r.U32(i);
            if (i >= vertexCount) return Fail(error, "mesh " + name + " indexes past its vertices");
        }
        mesh->SetTriangles(std::move(indices), static_cast<int32_t>(s));
    }
    // Must come after the submeshes are filled, since normals are worked out from the triangles.
    if (!(streams & kNormals)) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    out = std::move(mesh);
    return true;
}

} // namespace

std::unique_ptr<MeshLibrary> MeshLibrary::FromBytes(std::string name, Bytes bytes, std::string& error) {
    // Reads straight from the `bytes` parameter, which lives until the function returns.
    Reader r(bytes);
    char magic[8];
    uint32_t count = 0;
    if (!r.Raw(magic, 8) || std::memcmp(magic, kMagic, 8) != 0) {
        error = "not a mesh file";
        return nullptr;
    }
    // A count of 0 is accepted and gives an empty library.
    if (!r.U32(count) || count > 65536) {
        error = "the mesh count is damaged";
        return nullptr;
    }
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<Mesh> mesh;
        if (!ReadMesh(r, mesh, error)) return nullptr;
        meshes.push_back(std::move(mesh));
    }
    // Leftover bytes mean that the counts and the content disagree, so the file is refused even
    // though every mesh was read.
    if (!r.AtEnd()) {
        error = "bytes after the last mesh";
        return nullptr;
    }
    return std::make_unique<MeshLibrary>(std::move(name), std::move(meshes));
}

// The pointers must not be null, as each is followed without a check.
Bytes MeshLibrary::Encode(const std::vector<std::shared_ptr<const Mesh>>& meshes) {
    Writer w;
    w.Raw(kMagic, 8);
    w.U32(static_cast<uint32_t>(meshes.size()));
    for (const auto& mesh : meshes) {
        const size_t n = mesh->vertices.size();
        const std::string& name = mesh->name();
        w.U16(static_cast<uint16_t>(name.size()));
        w.Raw(name.data(), name.size());
        w.U32(static_cast<uint32_t>(n));
        // A stream is written only if it has one entry per vertex. With 8 vertices and 6 normals
        // the normals are left out, and reading the file works them out again; missing colours
        // come back white and missing uvs stay empty.
        const uint32_t streams = (mesh->normals.size() == n ? kNormals : 0) | (mesh->colors.size() == n ? kColors : 0) |
                                 (mesh->uv.size() == n && n > 0 ? kUvs : 0);
        w.U32(streams);
        w.U32(static_cast<uint32_t>(mesh->subMeshCount()));
        for (const glm::vec3& p : mesh->vertices) {
            w.F32(p.x);
            w.F32(p.y);
            w.F32(p.z);
        }
        if (streams & kNormals)
            for (const glm::vec3& p : mesh->normals) {
                w.F32(p.x);
                w.F32(p.y);
                w.F32(p.z);
            }
        if (streams & kColors)
            for (const glm::vec4& c : mesh->colors) {
                const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
                w.Raw(rgba, 4);
            }
        if (streams & kUvs)
            for (const glm::vec2& t : mesh->uv) {
                w.F32(t.x);
                w.F32(t.y);
            }
        for (int32_t s = 0; s < mesh->subMeshCount(); ++s) {
            const std::vector<uint32_t>& tris = mesh->GetTriangles(s);
            w.U32(static_cast<uint32_t>(tris.size()));
            for (const uint32_t i : tris)
                w.U32(i);
        }
    }
    return std::move(w.bytes);
}

std::shared_ptr<Mesh> MeshLibrary::Find(std::string_view meshName) const {
    // A linear search in stored order, so the first of several meshes with the same name wins.
    for (const auto& mesh : meshes_)
        if (mesh->name() == meshName) return mesh;
    return nullptr;
}

} // namespace engine
