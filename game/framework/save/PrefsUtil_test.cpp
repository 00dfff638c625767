/*
 * Checks PrefsUtil from both sides of the scrambling: values go in and out through PrefsUtil,
 * while engine::PlayerPrefs is used to see the raw stored text or to plant damaged text under a
 * key. The fixture's folder_ stands behind the store, and its Restart after a Save makes the next
 * read depend on what reached the disk. The table tests put texts in with SetString and read them
 * with GetBool or GetInt, so the parsing rules are tested apart from SetBool and SetInt.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/save/PrefsUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using game::PrefsUtil;

class PrefsUtilTest : public ::testing::Test {
protected:
    engine::PrefsTestFolder folder_;
};

TEST_F(PrefsUtilTest, KeysStayPlainAndValuesAreStoredScrambled) {
    PrefsUtil::SetString("name", "abcde");
    // Pins the exact stored form. A change in the scrambling could still pass the round trip on
    // the next line, yet leave existing saves unreadable.
    EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "0s/dzNl2a3J1ZHds");
    EXPECT_EQ(PrefsUtil::GetString("name", "d"), "abcde");
}

TEST_F(PrefsUtilTest, EveryTextRoundTripsThroughTheStoreOnDisk) {
    // Lengths of 1, 4, 5 and 1000 bytes, along with UTF-8 sequences of two, three and four bytes.
    const std::string texts[] = {"a",
                                 "abcd",
                                 "abcde",
                                 "\xC3\xA9t\xC3\xA9",
                                 "\xE4\xB8\xAD\xE6\x96\x87",
                                 "\xF0\x9F\x98\x80 emoji",
                                 std::string(1000, 'z'),
                                 "{\"json\":[1,2,3]}"};
    for (size_t i = 0; i < std::size(texts); ++i)
        PrefsUtil::SetString("k" + std::to_string(i), texts[i]);
    ASSERT_TRUE(PrefsUtil::Save());
    folder_.Restart();
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(PrefsUtil::GetString("k" + std::to_string(i), ""), texts[i]);
}

TEST_F(PrefsUtilTest, EmptyAndAbsentValues) {
    PrefsUtil::SetString("empty", "");
    EXPECT_TRUE(PrefsUtil::HasKey("empty"));
    // The raw read shows that an empty value is stored as the empty text itself, and the unused
    // "x" shows that the key is there.
    EXPECT_EQ(engine::PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_EQ(PrefsUtil::GetString("empty", "default"), "");
    // An absent key gives the default as it is, even one that is not Base64.
    EXPECT_EQ(PrefsUtil::GetString("absent", "not base64!"), "not base64!");
}

TEST_F(PrefsUtilTest, TamperedAndTruncatedValuesReadEmpty) {
    PrefsUtil::SetString("v", "abcde");
    const std::string stored = engine::PlayerPrefs::GetString("v");
    // Eight characters are two whole Base64 groups, so the cut text is still well-formed Base64
    // and the failure has to be noticed after decoding. Only "%%%" fails as Base64 itself.
    engine::PlayerPrefs::SetString("truncated", stored.substr(0, 8));
    engine::PlayerPrefs::SetString("tampered", "1W16aA==");
    engine::PlayerPrefs::SetString("garbage", "%%%");
    for (const char* key : {"truncated", "tampered", "garbage"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(PrefsUtil::GetString(key, "d"), "") << key;
        EXPECT_EQ(log.Errors(), 1) << key;
        EXPECT_EQ(log.CountContaining(key), 1) << "the line names the key " << key;
    }
    testsupport::LogCapture quiet;
    EXPECT_EQ(PrefsUtil::GetString("v"), "abcde");
    EXPECT_EQ(PrefsUtil::GetString("absent"), "");
    EXPECT_EQ(quiet.Errors(), 0);
    // A damaged value reads as the empty text, which is no integer, so the caller's default 7
    // comes back.
    EXPECT_EQ(PrefsUtil::GetInt("tampered", 7), 7);
    EXPECT_TRUE(PrefsUtil::GetBool("garbage", true));
}

TEST_F(PrefsUtilTest, GetBoolTable) {
    struct Case {
        const char* stored; // nullptr: the key is absent
        bool defaultValue;
        bool expected;
    };
    // "2" and "-1" are integers other than 1, so they give false even when the default is true.
    // "yes" is no integer and follows the default, and " 1 " shows that surrounding spaces are
    // accepted.
    const Case cases[] = {{"1", false, true},  {"0", true, false},    {"2", true, false},
                          {"-1", true, false}, {"yes", true, true},   {"yes", false, false},
                          {"", true, true},    {nullptr, true, true}, {" 1 ", false, true}};
    for (const auto& c : cases) {
        // Without this the nullptr row would read the text left by the row before it.
        engine::PlayerPrefs::DeleteKey("b");
        if (c.stored != nullptr) PrefsUtil::SetString("b", c.stored);
        EXPECT_EQ(PrefsUtil::GetBool("b", c.defaultValue), c.expected) << (c.stored ? c.stored : "(absent)");
    }
    PrefsUtil::SetBool("b", true);
    EXPECT_TRUE(PrefsUtil::GetBool("b", false));
    EXPECT_EQ(PrefsUtil::GetString("b", ""), "1");
    PrefsUtil::SetBool("b", false);
    EXPECT_FALSE(PrefsUtil::GetBool("b", true));
}

TEST_F(PrefsUtilTest, GetIntTable) {
    // 2147483648 is one more than an int32_t holds and gives the default 11 instead of wrapping.
    // "12abc" and "3.0" show that the whole text must be an integer, not just its start.
    const std::pair<const char*, int32_t> cases[] = {
        {"-5", -5}, {"2147483647", 2147483647}, {"2147483648", 11}, {"12abc", 11}, {"", 11}, {"3.0", 11}};
    for (const auto& [stored, expected] : cases) {
        PrefsUtil::SetString("i", stored);
        EXPECT_EQ(PrefsUtil::GetInt("i", 11), expected) << stored;
    }
    PrefsUtil::SetInt("i", -5);
    EXPECT_EQ(PrefsUtil::GetString("i", ""), "-5");
    EXPECT_EQ(PrefsUtil::GetInt("absent", 4), 4);
}

TEST_F(PrefsUtilTest, DeleteKeyAndTextFiles) {
    PrefsUtil::SetInt("gone", 1);
    PrefsUtil::DeleteKey("gone");
    PrefsUtil::DeleteKey("never");
    EXPECT_FALSE(PrefsUtil::HasKey("gone"));

    const std::string path = folder_.path() + "/note";
    EXPECT_FALSE(PrefsUtil::ExistFile(path));
    EXPECT_FALSE(PrefsUtil::GetFile(path).has_value());
    EXPECT_TRUE(PrefsUtil::SaveFile(path, "plain \xC3\xA9"));
    EXPECT_TRUE(PrefsUtil::ExistFile(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".txt"));
    EXPECT_EQ(PrefsUtil::GetFile(path), "plain \xC3\xA9");
    EXPECT_TRUE(PrefsUtil::DeleteFile(path));
    EXPECT_FALSE(PrefsUtil::ExistFile(path));
}

} // namespace
