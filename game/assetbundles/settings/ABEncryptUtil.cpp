/*
 * Produces the stored form of a bundle and the checksum text of a byte range. The two methods are
 * independent: the checksum covers exactly the bytes it is given, so a caller who wants that of
 * the stored file must pass the output of Encrypt.
 */
#include "game/assetbundles/settings/ABEncryptUtil.h"

#include <mutex>

#include "engine/system/Md5.h"
#include "game/framework/log/LogUtil.h"

namespace game {

std::vector<uint8_t> ABEncryptUtil::Encrypt(std::span<const uint8_t> bytes) {
    // Without this check the header copy would read past the end of the input. Exactly 12 bytes is
    // accepted and gives 24.
    if (bytes.size() < kHeaderSize) {
        LogUtil::LogError("ABEncryptUtil Encrypt: a bundle of " + std::to_string(bytes.size()) +
                              " bytes is shorter than the 12-byte header",
                          LogModule::AssetBundle);
        return {};
    }
    std::vector<uint8_t> out;
    out.reserve(bytes.size() + kHeaderSize);
    out.insert(out.end(), bytes.begin(), bytes.begin() + kHeaderSize);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::string ABEncryptUtil::GetHash(std::span<const uint8_t> bytes) {
    // One shared builder under a lock, as download workers call this at the same time.
    static std::mutex lock;
    static std::string builder;
    std::lock_guard guard(lock);
    builder.clear();
    builder.reserve(64);
    static constexpr char digits[] = "0123456789ABCDEF";
    for (const uint8_t b : engine::Md5::Of(bytes)) {
        // High half first: the byte 0x90 gives "9", then "0".
        builder += digits[b >> 4];
        builder += digits[b & 15];
    }
    // The builder is static, so this returns a copy, made before the guard releases the lock.
    return builder;
}

} // namespace game
