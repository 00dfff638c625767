#include "game/framework/save/EncryptUtil.h"

#include "engine/system/Aes.h"
#include "engine/system/Base64.h"
#include "engine/text/TextEncoding.h"
#include "game/framework/save/SecuritySettings.h"

namespace game {

namespace {

constexpr uint64_t kModulus = 0xFFFFFFFFull; // 2^32 - 1: the scrambling's own modulus, kept for stored data

std::array<uint32_t, 4> KeyWords() {
    std::array<uint32_t, 4> k{};
    const std::string& key = EncryptUtil::ENCODE_KEY();
    if (key.size() != 16) return k;
    for (size_t i = 0; i < 4; ++i) {
        for (size_t b = 0; b < 4; ++b)
            k[i] |= static_cast<uint32_t>(static_cast<uint8_t>(key[4 * i + b])) << (8 * b);
    }
    return k;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

const std::string& EncryptUtil::ENCODE_KEY() {
    return SecuritySettings::PrefsScrambleKey();
}
bool EncryptUtil::HasKey() {
    return ENCODE_KEY().size() == 16;
}

std::string EncryptUtil::EncryptWithStringResult(std::string_view text) {
    return engine::Base64::Encode(Encrypt(text));
}

std::string EncryptUtil::DecryptWithStringContent(std::string_view text) {
    const auto bytes = engine::Base64::Decode(text);
    return bytes ? Decrypt(*bytes) : std::string{};
}

std::vector<uint8_t> EncryptUtil::Encrypt(std::string_view text) {
    if (text.empty()) return {};
    std::vector<uint32_t> words = Byte2Uint(GetBytes(text), true);
    const auto k = KeyWords();
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint32_t>((uint64_t{words[i]} + k[i % 4]) % kModulus);
    return *Uint2Byte(words, false);
}

std::string EncryptUtil::Decrypt(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};
    std::vector<uint32_t> words = Byte2Uint(bytes, false);
    const auto k = KeyWords();
    for (size_t i = 0; i < words.size(); ++i) {
        const uint32_t key = k[i % 4];
        words[i] = words[i] >= key ? words[i] - key : words[i] - key - 1;
    }
    const auto plain = Uint2Byte(words, true);
    return plain ? GetString(*plain) : std::string{};
}

std::vector<uint32_t> EncryptUtil::Byte2Uint(std::span<const uint8_t> bytes, bool includeLength) {
    std::vector<uint32_t> words((bytes.size() + 3) / 4 + (includeLength ? 1 : 0), 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= static_cast<uint32_t>(bytes[i]) << (8 * (i % 4));
    if (includeLength) words.back() = static_cast<uint32_t>(bytes.size());
    return words;
}

std::optional<std::vector<uint8_t>> EncryptUtil::Uint2Byte(std::span<const uint32_t> words,
                                                           bool includeLength) {
    const int64_t n = static_cast<int64_t>(words.size()) * 4;
    int64_t count = n;
    if (includeLength) {
        if (words.empty()) return std::nullopt;
        count = static_cast<int32_t>(words.back());
        // A length that does not fit the words before it, or a negative one, is a damaged value.
        if (count < 0 || count < n - 7 || count > n - 4) return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}

std::vector<uint8_t> EncryptUtil::GetBytes(std::string_view text) {
    const auto bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

std::string EncryptUtil::GetString(std::span<const uint8_t> bytes) {
    return engine::TextEncoding::DecodeUtf8(bytes);
}

std::optional<std::vector<uint8_t>> EncryptUtil::EncryptDataByAES(std::span<const uint8_t> data,
                                                                  std::string_view key) {
    return engine::Aes::EncryptEcb(data, AsBytes(key));
}

std::optional<std::vector<uint8_t>> EncryptUtil::DecryptDataByAES(std::span<const uint8_t> data,
                                                                  std::string_view key) {
    return engine::Aes::DecryptEcb(data, AsBytes(key));
}

std::optional<std::string> EncryptUtil::EncryptStringByAES(std::string_view text, std::string_view key) {
    const auto cipher = EncryptDataByAES(AsBytes(text), key);
    if (!cipher) return std::nullopt;
    return engine::Base64::Encode(*cipher);
}

std::optional<std::string> EncryptUtil::DecryptStringByAES(std::string_view base64, std::string_view key) {
    const auto cipher = engine::Base64::Decode(base64);
    if (!cipher) return std::nullopt;
    const auto plain = DecryptDataByAES(*cipher, key);
    if (!plain) return std::nullopt;
    return GetString(*plain);
}

std::optional<std::string> EncryptUtil::CharXorDecrypt(std::string_view text, std::string_view key) {
    const std::u16string units = engine::TextEncoding::Utf8ToUtf16(text);
    if (units.size() < charHeadArray.size() ||
        std::u16string_view(units).substr(0, charHeadArray.size()) != charHeadArray)
        return std::string(text);
    const std::u16string keyUnits = engine::TextEncoding::Utf8ToUtf16(key);
    if (keyUnits.size() < 16) return std::nullopt;
    std::u16string out = units.substr(charHeadArray.size());
    for (size_t j = 0; j < out.size(); ++j)
        out[j] = static_cast<char16_t>(out[j] ^ keyUnits[j % 16]);
    return engine::TextEncoding::Utf16ToUtf8(out);
}

} // namespace game
