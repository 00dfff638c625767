#include <gtest/gtest.h>

#include "game/framework/save/AesCbcUtil.h"

namespace {

using game::AesCbcUtil;

TEST(AesCbcUtilTest, SharedCipherComesFromTheSettingsAndRoundTrips) {
    const auto& cipher = AesCbcUtil::RForSignature();
    EXPECT_EQ(cipher.key.size(), 16u);
    EXPECT_EQ(cipher.iv.size(), 16u);
    const std::vector<uint8_t> plain{'s', 'i', 'g', 'n', 0, 0xFF};
    const auto encrypted = AesCbcUtil::Encrypt(plain, cipher);
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(encrypted->size(), 16u);
    EXPECT_EQ(AesCbcUtil::Decrypt(*encrypted, cipher), plain);
    EXPECT_FALSE(AesCbcUtil::Encrypt(plain, game::AesCbcCipher{"short", cipher.iv}).has_value());
}

} // namespace
