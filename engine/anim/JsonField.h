// Reading an engine value type (curves, gradients) as a prefab field: its FromJson, with the
// reason for a refusal written to the log.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

template <class T> bool ReadJsonField(const nlohmann::json& json, T& out, const char* typeName) {
    std::string error;
    auto value = T::FromJson(json, error);
    if (!value) {
        Log::Error(std::string(typeName) + " field: " + error);
        return false;
    }
    out = std::move(*value);
    return true;
}

} // namespace engine
