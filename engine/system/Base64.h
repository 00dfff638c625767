// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks) through OpenSSL, with a
// strict decoder: anything that is not exactly that form is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Empty when the text is not valid Base64 (bad length, foreign character, misplaced padding).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace engine
