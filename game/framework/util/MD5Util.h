// MD5 digests as 32 lower-case hexadecimal digits, of texts (their UTF-8 bytes), bytes, files and
// open streams. Bad input logs an error under MD5Util and gives no result.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MD5Util {
public:
    static std::optional<std::string> GetStringMD5(std::string_view text);
    static std::optional<std::string> GetBytesMD5(const std::vector<uint8_t>* bytes);
    static std::optional<std::string> GetFileMD5(std::string_view path);
    // Digested from the stream's position to its end.
    static std::optional<std::string> GetFileMD5(std::istream* stream);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::MD5Util::State>::Reset().
    struct State;
};

} // namespace game
