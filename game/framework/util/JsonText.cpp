/*
 * Writes JSON compactly on one line, without the exception the library's default handler throws on
 * invalid UTF-8.
 */
#include "game/framework/util/JsonText.h"

#include <nlohmann/json.hpp>

namespace game {

std::string JsonText::Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace game
