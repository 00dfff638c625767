// Parsing of decimal integers the way stored texts are read back: optional blanks around, an
// optional sign, digits only, and a range check for the width asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class IntParser {
public:
    static std::optional<int32_t> TryParseInt32(std::string_view text);
    static std::optional<int64_t> TryParseInt64(std::string_view text);
};

} // namespace engine
