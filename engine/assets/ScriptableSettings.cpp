#include "engine/assets/ScriptableSettings.h"

namespace engine {

std::unique_ptr<ScriptableSettings> ScriptableSettings::FromBytes(std::string name, Bytes bytes,
                                                                  std::string& error) {
    nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded()) {
        error = "settings " + name + " are not JSON";
        return nullptr;
    }
    return std::make_unique<ScriptableSettings>(std::move(name), std::move(data));
}

} // namespace engine
