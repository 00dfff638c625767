#include <gtest/gtest.h>

#include "engine/system/Base64.h"
#include "game/framework/save/EncryptUtil.h"

namespace {

using game::EncryptUtil;

// Stored forms under the key of the shipped security settings, worked out by hand from the
// documented layout (data words, length word, addition modulo 2^32 - 1, little-endian, Base64).
TEST(EncryptUtilTest, StoredFormMatchesTheLayoutByteForByte) {
    const std::pair<const char*, const char*> cases[] = {
        {"abcde", "0s/dzNl2a3J1ZHds"},        // three words: 16 characters
        {"abcd", "0s/dzHh2a3I="},             // two words: 12 characters
        {"\xC3\xBF\xC3\xBF", "NS0+KHh2a3I="}, // the first word's sum carries past 32 bits
    };
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(EncryptUtil::EncryptWithStringResult(plain), stored) << plain;
        EXPECT_EQ(EncryptUtil::DecryptWithStringContent(stored), plain) << stored;
    }
    const auto words = EncryptUtil::Byte2Uint(EncryptUtil::GetBytes("abcde"), true);
    EXPECT_EQ(words, (std::vector<uint32_t>{0x64636261u, 0x65u, 5u}));
}

TEST(EncryptUtilTest, EmptyTextHasNoBytes) {
    EXPECT_TRUE(EncryptUtil::Encrypt("").empty());
    EXPECT_EQ(EncryptUtil::EncryptWithStringResult(""), "");
    EXPECT_EQ(EncryptUtil::Decrypt({}), "");
}

TEST(EncryptUtilTest, DamagedValuesReadAsEmpty) {
    const char* damaged[] = {
        "1W16aA==",         // one word whose length is 100
        "0s/dzNl2a3LUZHds", // three words whose length is 100
        "cG16aA==",         // one word whose length is -2
        "b216aA==",         // one word whose length is -3
        "0s/dzNl2",         // truncated: the length word is gone
        "not base64!",
    };
    for (const char* text : damaged)
        EXPECT_EQ(EncryptUtil::DecryptWithStringContent(text), "") << text;
}

TEST(EncryptUtilTest, BytesThatFormNoCharacterBecomeReplacements) {
    const std::vector<uint8_t> bytes{'a', 0xFF, 'b'};
    EXPECT_EQ(EncryptUtil::GetString(bytes), "a\xEF\xBF\xBD"
                                             "b");
}

TEST(EncryptUtilTest, AesOfTextsRoundTripsAndRefusesBadKeys) {
    const auto cipher = EncryptUtil::EncryptStringByAES("h\xC3\xA9llo", "0123456789abcdef");
    ASSERT_TRUE(cipher.has_value());
    EXPECT_TRUE(engine::Base64::Decode(*cipher).has_value());
    EXPECT_EQ(EncryptUtil::DecryptStringByAES(*cipher, "0123456789abcdef"), "h\xC3\xA9llo");
    EXPECT_FALSE(EncryptUtil::EncryptStringByAES("x", "short").has_value());
    EXPECT_FALSE(EncryptUtil::DecryptStringByAES("!!", "0123456789abcdef").has_value());
}

TEST(EncryptUtilTest, CharXorDecryptCombinesUtf16UnitsAfterTheMarker) {
    const std::string key = "ABCDEFGHIJKLMNOP";
    EXPECT_EQ(EncryptUtil::CharXorDecrypt("short", key), "short");
    EXPECT_EQ(EncryptUtil::CharXorDecrypt("no marker here at all", key), "no marker here at all");
    // "é" (U+00E9) XOR 'A' (0x41) is U+00A8; 'b' XOR 'B' is U+0020.
    EXPECT_EQ(EncryptUtil::CharXorDecrypt("~#hxsc#~\xC3\xA9"
                                          "b",
                                          key),
              "\xC2\xA8 ");
    EXPECT_FALSE(EncryptUtil::CharXorDecrypt("~#hxsc#~x", "tooshort").has_value());
}

} // namespace
