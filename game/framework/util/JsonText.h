// JSON that carries outside or logged text (event records, crash reports, sign-up bodies): written
// so that a byte which is not UTF-8 becomes U+FFFD instead of failing the whole text.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

class JsonText {
public:
    static std::string Dump(const nlohmann::ordered_json& json);
};

} // namespace game
