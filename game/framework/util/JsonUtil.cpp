/*
 * Does the untyped work behind JsonUtil's templates, which pass a void pointer together with a
 * function that knows the real type. Exceptions from converting, parsing or dumping are caught
 * here and become one logged error. The caller then gets an empty text or false.
 */
#include "game/framework/util/JsonUtil.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

} // namespace

std::string JsonUtil::Serialize(const void* value, Writer write, bool prettyPrint) {
    try {
        nlohmann::ordered_json json;
        write(json, value);
        return json.dump(prettyPrint ? 4 : -1);
    } catch (const std::exception& e) {
        LogUtil::LogError("Exception in JsonUtil SerializeObject: " + std::string(e.what()), LogModule::JsonUtil);
        return {};
    }
}

bool JsonUtil::Deserialize(std::string_view text, void* record, Reader read) {
    if (IsBlank(text)) {
        LogUtil::LogError("Error in JsonUtil DeserializeObject strContent is empty", LogModule::JsonUtil);
        return false;
    }
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        // Needed because a field lookup in an array finds nothing: [1,2] would otherwise read as a
        // record full of defaults.
        if (!json.is_object()) throw std::runtime_error("the top-level value is not an object");
        // A throw here can leave the record partly filled; DeserializeObject discards it on false.
        read(json, record);
        return true;
    } catch (const std::exception& e) {
        LogUtil::LogError("Exception in JsonUtil DeserializeObject: " + std::string(e.what()), LogModule::JsonUtil);
        return false;
    }
}

} // namespace game
