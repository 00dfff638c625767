// Mesh files (".mesh" in bundles): a list of named meshes, each with positions, normals, vertex
// colours and UVs (each stream optional) and its triangles per submesh, one submesh per material.
// Little-endian binary; a file that does not check out is refused whole, never read out of range.
//
//   "HXMESH01", u32 mesh count, then per mesh: u16 name length, name, u32 vertex count,
//   u32 streams (1 normals, 2 colours, 4 uvs), u32 submesh count, positions (3 f32 each),
//   normals (3 f32), colours (4 u8), uvs (2 f32), then per submesh u32 index count and the indices.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary final : public Asset {
public:
    static constexpr const char* kAssetType = "Mesh";
    explicit MeshLibrary(std::string name, std::vector<std::shared_ptr<Mesh>> meshes = {})
        : Asset(std::move(name)), meshes_(std::move(meshes)) {}

    static bool Accepts(std::string_view kind) { return kind == kAssetType; }
    static std::unique_ptr<MeshLibrary> FromBytes(std::string name, Bytes bytes, std::string& error);
    // The file of these meshes; colours are stored at 8 bits a channel.
    static Bytes Encode(const std::vector<std::shared_ptr<const Mesh>>& meshes);

    // The mesh of that name, or null.
    std::shared_ptr<Mesh> Find(std::string_view meshName) const;
    const std::vector<std::shared_ptr<Mesh>>& meshes() const { return meshes_; }
    const char* AssetType() const override { return kAssetType; }

private:
    std::vector<std::shared_ptr<Mesh>> meshes_;
};

} // namespace engine
