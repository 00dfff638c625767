#include "game/framework/save/AesCbcUtil.h"

#include "engine/system/Aes.h"
#include "game/framework/save/SecuritySettings.h"

namespace game {

namespace {

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

const AesCbcCipher& AesCbcUtil::RForSignature() {
    static const AesCbcCipher cipher{SecuritySettings::AesCbcKey(), SecuritySettings::AesCbcIV()};
    return cipher;
}

std::optional<std::vector<uint8_t>> AesCbcUtil::Encrypt(std::span<const uint8_t> data,
                                                        const AesCbcCipher& cipher) {
    return engine::Aes::EncryptCbc(data, AsBytes(cipher.key), AsBytes(cipher.iv));
}

std::optional<std::vector<uint8_t>> AesCbcUtil::Decrypt(std::span<const uint8_t> data,
                                                        const AesCbcCipher& cipher) {
    return engine::Aes::DecryptCbc(data, AsBytes(cipher.key), AsBytes(cipher.iv));
}

} // namespace game
