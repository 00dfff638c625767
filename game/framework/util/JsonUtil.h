// Records to JSON text and back, never letting an error escape: failures are logged under
// JsonUtil and give the empty text or no record, and callers fall back to their defaults.
// Record types declare their fields with JSONUTIL_RECORD: they are written in declaration order,
// missing fields keep their initial values and unknown names are passed over.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/framework/log/LogUtil.h"

// Declares the JSON form of a record type (at namespace scope, beside the type).
#define JSONUTIL_RECORD(Type, ...)                                                                           \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {            \
        const Type nlohmann_json_default_obj{};                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))              \
    }

namespace game {

class JsonUtil {
public:
    template <class T> static std::string SerializeObject(const T* value, bool prettyPrint = false) {
        if (value == nullptr) return {};
        return SerializeObject(*value, prettyPrint);
    }

    template <class T> static std::string SerializeObject(const T& value, bool prettyPrint = false) {
        try {
            const nlohmann::ordered_json json = value;
            return json.dump(prettyPrint ? 4 : -1);
        } catch (const std::exception& e) {
            LogUtil::LogError("Exception in JsonUtil SerializeObject: " + std::string(e.what()),
                              LogModule::JsonUtil);
            return {};
        }
    }

    template <class T> static std::optional<T> DeserializeObject(std::string_view text) {
        if (IsBlank(text)) {
            LogUtil::LogError("Error in JsonUtil DeserializeObject strContent is empty", LogModule::JsonUtil);
            return std::nullopt;
        }
        try {
            const auto json = nlohmann::ordered_json::parse(text);
            if (!json.is_object()) throw std::runtime_error("the top-level value is not an object");
            T record{};
            from_json(json, record);
            return record;
        } catch (const std::exception& e) {
            LogUtil::LogError("Exception in JsonUtil DeserializeObject: " + std::string(e.what()),
                              LogModule::JsonUtil);
            return std::nullopt;
        }
    }

private:
    static bool IsBlank(std::string_view text);
};

} // namespace game
