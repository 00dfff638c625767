/*
 * Checks the Base64, MD5 and AES wrappers against known results, by round trips and with input
 * they must refuse. Bytes and FromHex turn literals into the byte vectors that the calls take.
 * Results that come as optionals are asserted to hold a value before they are dereferenced, so a
 * failure ends the test there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/system/Aes.h"
#include "engine/system/Base64.h"
#include "engine/system/Md5.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// Reads two digits per byte; an odd last digit is dropped, and std::stoi throws on a pair that
// does not start with a hex digit.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(Base64Test, EncodesStandardVectors) {
    // The lengths cover two, one and no padding characters. The last pair, bytes FB FF, gives the
    // 6-bit values 62, 63 and 60, and so reaches "+" and "/".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(engine::Base64::Encode(std::string_view(plain)), encoded);
        const auto decoded = engine::Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain));
    }
}

TEST(Base64Test, RefusesMalformedText) {
    // "Zg=" and "Zg" fail on their length; the others have a length divisible by four and fail on
    // a foreign character or an "=" ahead of the final padding.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm 9", "=Zm9", "Zm=v"})
        EXPECT_FALSE(engine::Base64::Decode(bad).has_value()) << bad;
}

TEST(Md5Test, GivesStandardDigests) {
    EXPECT_EQ(engine::Md5::ToHex(engine::Md5::Of(std::string_view("abc"))),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Md5::ToHex(engine::Md5::Of(std::string_view(""))), "d41d8cd98f00b204e9800998ecf8427e");
    // Feeding "a" and then "bc" must give the digest of "abc": the split between updates does not
    // count.
    engine::Md5 md5;
    md5.Update(Bytes("a"));
    md5.Update(Bytes("bc"));
    EXPECT_EQ(engine::Md5::ToHex(md5.Final()), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(AesTest, EcbMatchesTheStandardBlockAndPads) {
    // FIPS-197 appendix C.1: one block, then a whole block of padding.
    const auto key = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = FromHex("00112233445566778899aabbccddeeff");
    const auto cipher = engine::Aes::EncryptEcb(plain, key);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32u);
    // The second block holds encrypted padding, so just the first is compared with the standard's.
    EXPECT_EQ(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 16),
              FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(engine::Aes::DecryptEcb(*cipher, key), plain);
}

TEST(AesTest, CbcRoundTripsAndRefusesBadKeysAndPadding) {
    const auto key = Bytes("0123456789abcdef");
    const auto iv = Bytes("fedcba9876543210");
    // 17 bytes spill into a second block, which padding fills up to 32.
    const auto plain = Bytes("seventeen bytes!!");
    const auto cipher = engine::Aes::EncryptCbc(plain, key, iv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), 32u);
    EXPECT_EQ(engine::Aes::DecryptCbc(*cipher, key, iv), plain);
    EXPECT_FALSE(engine::Aes::EncryptCbc(plain, Bytes("short"), iv).has_value());
    EXPECT_FALSE(engine::Aes::EncryptEcb(plain, Bytes("fifteen bytes!!")).has_value());
    // 20 bytes are one block and a quarter, so decryption fails in its final step.
    EXPECT_FALSE(engine::Aes::DecryptCbc(std::vector<uint8_t>(cipher->begin(), cipher->begin() + 20), key, iv)
                     .has_value());
}

} // namespace
