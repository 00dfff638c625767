// The field lists of JSON records, for the source file of each record type declared with
// JSONUTIL_RECORD: this brings in the whole JSON library, so headers never include it.
#pragma once

#include <nlohmann/json.hpp>

#include "game/framework/util/JsonUtil.h"

// Defines the JSON form of a record type declared with JSONUTIL_RECORD: the fields in stored order.
#define JSONUTIL_RECORD_FIELDS(Type, ...)                                                                    \
    void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {                   \
        const Type nlohmann_json_default_obj{};                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))              \
    }
