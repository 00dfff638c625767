// Reads a settings asset: a small JSON object shipped in the program's resources/ folder as
// "<name>.json". Kept tiny on purpose; the built-in resources loader takes its place later.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class SettingsAsset {
public:
    // The settings object, or empty with one error line when the file is missing, does not parse
    // or is not an object.
    static std::optional<nlohmann::json> Load(std::string_view name);
    // A string field of a settings object; empty when absent or not a string.
    static std::optional<std::string> GetString(const nlohmann::json& settings, std::string_view field);

    // The resources folder: the one set here, else "resources" beside the executable, else the
    // build tree's copy.
    static std::string ResourcesRoot();
    static void SetResourcesRoot(std::string root);
    static void ResetForTests();
};

} // namespace engine
