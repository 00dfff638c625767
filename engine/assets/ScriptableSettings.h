// A settings asset: named JSON data (the bundle settings, island animation settings, ...) that game
// code reads into its own records.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class ScriptableSettings final : public Asset {
public:
    static constexpr const char* kAssetType = "ScriptableSettings";
    ScriptableSettings(std::string name, nlohmann::json data);
    ~ScriptableSettings() override;

    // Settings are JSON, whether stored as .asset or as .json.
    static bool Accepts(std::string_view kind) { return kind == kAssetType || kind == "TextAsset"; }
    static std::unique_ptr<ScriptableSettings> FromBytes(std::string name, Bytes bytes, std::string& error);

    const nlohmann::json& data() const { return *data_; }
    const char* AssetType() const override { return kAssetType; }

private:
    std::unique_ptr<const nlohmann::json> data_;
};

} // namespace engine
