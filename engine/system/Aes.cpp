/*
 * Both modes and both directions end in Run, which takes a cipher, a direction flag and raw
 * pointers. The public methods settle the key length first, by choosing the cipher from it or by
 * refusing the call, because OpenSSL is given no length for the key or the vector. No state
 * outlives a call.
 */
#include "engine/system/Aes.h"

#include <memory>

#include <openssl/evp.h>

namespace engine {

namespace {

const EVP_CIPHER* EcbCipher(size_t keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

std::optional<std::vector<uint8_t>> Run(const EVP_CIPHER* cipher, bool encrypt, std::span<const uint8_t> data,
                                        std::span<const uint8_t> key, const uint8_t* iv) {
    // An ECB key of another length arrives here as a null cipher, before its bytes are read.
    if (cipher == nullptr) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 17 bytes of input give 16 from the
    // update and 16 from the final call, 32 in a buffer of 33.
    std::vector<uint8_t> out(data.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        return std::nullopt;
    int last = 0;
    // When decrypting, the update holds back the last block; this call checks its padding and
    // strips it.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

} // namespace

std::optional<std::vector<uint8_t>> Aes::EncryptEcb(std::span<const uint8_t> data,
                                                    std::span<const uint8_t> key) {
    return Run(EcbCipher(key.size()), true, data, key, nullptr);
}

std::optional<std::vector<uint8_t>> Aes::DecryptEcb(std::span<const uint8_t> data,
                                                    std::span<const uint8_t> key) {
    return Run(EcbCipher(key.size()), false, data, key, nullptr);
}

std::optional<std::vector<uint8_t>>
Aes::EncryptCbc(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != 16 || iv.size() != 16) return std::nullopt;
    return Run(EVP_aes_128_cbc(), true, data, key, iv.data());
}

std::optional<std::vector<uint8_t>>
Aes::DecryptCbc(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != 16 || iv.size() != 16) return std::nullopt;
    return Run(EVP_aes_128_cbc(), false, data, key, iv.data());
}

} // namespace engine
