/*
 * Parses bytes into a named, read-only JSON asset, or gives null with a reason.
 */
#include "engine/assets/ScriptableSettings.h"

#include <nlohmann/json.hpp>

namespace engine {

ScriptableSettings::ScriptableSettings(std::string name, nlohmann::json data)
    : Asset(std::move(name)), data_(std::make_unique<const nlohmann::json>(std::move(data))) {}

// Defined here, where the JSON type is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
ScriptableSettings::~ScriptableSettings() = default;

std::unique_ptr<ScriptableSettings> ScriptableSettings::FromBytes(std::string name, Bytes bytes,
                                                                  std::string& error) {
    // The final false turns exceptions off, so bad input yields a discarded value.
    nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded()) {
        error = "settings " + name + " are not JSON";
        return nullptr;
    }
    return std::make_unique<ScriptableSettings>(std::move(name), std::move(data));
}

} // namespace engine
