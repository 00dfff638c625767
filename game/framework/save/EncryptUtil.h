// The store's value scrambling (word-wise addition of a 16-byte key modulo 2^32 - 1, with a length
// word, travelling as Base64), plus the small AES and XOR text helpers of the same family.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EncryptUtil {
public:
    // The marker that opens a text made for CharXorDecrypt.
    static constexpr std::u16string_view charHeadArray = u"~#hxsc#~";

    // The scrambling key of the store, from the security settings; empty when it is missing.
    static const std::string& ENCODE_KEY();
    static bool HasKey();

    static std::string EncryptWithStringResult(std::string_view text);
    static std::string DecryptWithStringContent(std::string_view text);
    // The scrambled words as little-endian bytes; an empty text gives no bytes.
    static std::vector<uint8_t> Encrypt(std::string_view text);
    // The text back; bytes that do not unscramble to a fitting length give the empty text.
    static std::string Decrypt(std::span<const uint8_t> bytes);

    static std::vector<uint32_t> Byte2Uint(std::span<const uint8_t> bytes, bool includeLength);
    // With includeLength the last word is the byte count; empty when that count does not fit.
    static std::optional<std::vector<uint8_t>> Uint2Byte(std::span<const uint32_t> words, bool includeLength);
    static std::vector<uint8_t> GetBytes(std::string_view text);
    // Malformed UTF-8 becomes U+FFFD.
    static std::string GetString(std::span<const uint8_t> bytes);

    // AES-ECB, PKCS #7, the key text's UTF-8 bytes (16, 24 or 32) as key; empty on a bad key or
    // cipher text that does not decrypt.
    static std::optional<std::vector<uint8_t>> EncryptDataByAES(std::span<const uint8_t> data,
                                                                std::string_view key);
    static std::optional<std::vector<uint8_t>> DecryptDataByAES(std::span<const uint8_t> data,
                                                                std::string_view key);
    // The same for texts; the cipher side travels as Base64.
    static std::optional<std::string> EncryptStringByAES(std::string_view text, std::string_view key);
    static std::optional<std::string> DecryptStringByAES(std::string_view base64, std::string_view key);

    // Characters are UTF-16 code units. Empty when the key is shorter than 16 characters.
    static std::optional<std::string> CharXorDecrypt(std::string_view text, std::string_view key);
};

} // namespace game
