// Prefabs: an object tree as JSON, each object with its name, flags, components and their
// serialised fields, and Instantiate, which builds live game objects from one through the
// TypeRegistry. References between objects are filled before any Awake runs.
//
// {"name": "Root", "active": true, "tag": "Untagged", "layer": 0,
//  "components": [{"type": "Camera", "fields": {"depth": 2}}],
//  "children": [ ...objects of the same form... ]}
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class GameObject;
class Transform;

class Prefab final : public Asset {
public:
    static constexpr const char* kAssetType = "Prefab";
    // The deepest object tree a prefab may hold; a deeper one is refused with an error line.
    static constexpr int32_t kMaxDepth = 128;
    Prefab(std::string name, nlohmann::json root);
    ~Prefab() override;

    static bool Accepts(std::string_view kind) { return kind == kAssetType; }
    static std::unique_ptr<Prefab> FromBytes(std::string name, Bytes bytes, std::string& error);

    const nlohmann::json& root() const { return *root_; }
    const char* AssetType() const override { return kAssetType; }

private:
    std::unique_ptr<const nlohmann::json> root_;
};

// Builds the prefab's tree under `parent` (or as a root of the active scene). Unknown component
// types and unreadable fields are logged as errors and skipped; the rest of the tree is built.
// Returns the root object, or null for a null prefab or one nesting deeper than Prefab::kMaxDepth.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);

} // namespace engine
