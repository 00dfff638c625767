// The stored-bundle layout and the bundle checksum: every bundle file is a copy of its first 12
// bytes followed by the whole bundle (opened at offset 12); the checksum is the MD5 of the stored
// file as 32 upper-case hexadecimal digits. The checksum may be taken on download worker threads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

class ABEncryptUtil {
public:
    static constexpr uint64_t kHeaderSize = 12;

    // The stored form of a bundle. A bundle shorter than the header cannot be stored: empty, with
    // an error line.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
    static std::string GetHash(std::span<const uint8_t> bytes);
    static std::string GetCrcCode(std::span<const uint8_t> bytes) { return GetHash(bytes); }
};

} // namespace game
