// One shared AES-CBC cipher (PKCS #7, 128-bit key), its key and vector taken from the security
// settings, and whole-input encryption and decryption with a given cipher.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

struct AesCbcCipher {
    std::string key; // 16 bytes
    std::string iv;  // 16 bytes
};

class AesCbcUtil {
public:
    static const AesCbcCipher& RForSignature();
    // Empty when the cipher's key or vector is not 16 bytes, or the input does not decrypt.
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data,
                                                       const AesCbcCipher& cipher);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data,
                                                       const AesCbcCipher& cipher);
};

} // namespace game
