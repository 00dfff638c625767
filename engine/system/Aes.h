// AES through OpenSSL with PKCS #7 padding: ECB with 16-, 24- or 32-byte keys, CBC with a 16-byte
// key and vector. Every call runs the whole input through one new cipher context.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Aes {
public:
    // Empty on a key of another length or, when decrypting, on input that is not whole blocks
    // or whose padding is wrong (a wrong key, as a rule).
    static std::optional<std::vector<uint8_t>> EncryptEcb(std::span<const uint8_t> data,
                                                          std::span<const uint8_t> key);
    static std::optional<std::vector<uint8_t>> DecryptEcb(std::span<const uint8_t> data,
                                                          std::span<const uint8_t> key);
    // The key must be 16 bytes (AES-128) and the vector 16 bytes.
    static std::optional<std::vector<uint8_t>>
    EncryptCbc(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv);
    static std::optional<std::vector<uint8_t>>
    DecryptCbc(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv);
};

} // namespace engine
