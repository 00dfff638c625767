/*
 * Takes two small records, one nested in the other, through JsonUtil in both directions. The field
 * lists below generate the conversions, so the tests also exercise the number checks of
 * JsonRecord.h. Bad input must give no record and exactly one logged error, while missing fields
 * must pass silently.
 */
#include <gtest/gtest.h>

#include "game/framework/util/JsonRecord.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/util/JsonUtil.h"

namespace {

struct JsonUtilInner {
    int32_t level = 1;
    std::vector<int32_t> counts;
};
// Defines to_json and from_json beside the type, where the library finds them by argument type
// when it converts the outer record's vector of these.
JSONUTIL_RECORD_FIELDS(JsonUtilInner, level, counts)

struct JsonUtilRecord {
    std::string name = "start";
    bool flag = false;
    // One half is exact in binary, so it prints as 0.5 and can be compared with ==.
    float ratio = 0.5f;
    std::vector<JsonUtilInner> inner;
};
JSONUTIL_RECORD_FIELDS(JsonUtilRecord, name, flag, ratio, inner)

using game::JsonUtil;

TEST(JsonUtilTest, WritesFieldsInDeclarationOrderAndReadsThemBack) {
    JsonUtilRecord record;
    record.name = "\xC3\xA9t\xC3\xA9";
    record.flag = true;
    record.inner = {{3, {1, 2}}};
    const std::string text = JsonUtil::SerializeObject(record);
    EXPECT_EQ(text, "{\"name\":\"\xC3\xA9t\xC3\xA9\",\"flag\":true,\"ratio\":0.5,\"inner\":[{\"level\":3,"
                    "\"counts\":[1,2]}]}");
    const auto back = JsonUtil::DeserializeObject<JsonUtilRecord>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, record.name);
    EXPECT_TRUE(back->flag);
    ASSERT_EQ(back->inner.size(), 1u);
    EXPECT_EQ(back->inner[0].counts, (std::vector<int32_t>{1, 2}));
    // The leading line break and four spaces prove the pretty form; the compact text has neither.
    EXPECT_NE(JsonUtil::SerializeObject(record, true).find("\n    \"flag\": true"), std::string::npos);
}

TEST(JsonUtilTest, MissingFieldsKeepTheirInitialValuesAndUnknownNamesArePassedOver) {
    testsupport::LogCapture log;
    const auto record = JsonUtil::DeserializeObject<JsonUtilRecord>("{\"flag\":true,\"other\":7}");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->name, "start");
    EXPECT_EQ(record->ratio, 0.5f);
    EXPECT_TRUE(record->flag);
    EXPECT_EQ(log.Errors(), 0);
}

TEST(JsonUtilTest, BadInputLogsOneErrorAndGivesNoRecord) {
    // The blank texts stop before parsing and have their own message. The others fail in turn by
    // syntax, by a top level that is not an object, and by a text in a bool field.
    const std::pair<const char*, const char*> cases[] = {
        {"   ", "Error in JsonUtil DeserializeObject strContent is empty"},
        {"", "Error in JsonUtil DeserializeObject strContent is empty"},
        {"not json", "Exception in JsonUtil DeserializeObject: "},
        {"[1,2]", "Exception in JsonUtil DeserializeObject: "},
        {"{\"flag\":\"yes\"}", "Exception in JsonUtil DeserializeObject: "},
    };
    for (const auto& [text, message] : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(JsonUtil::DeserializeObject<JsonUtilRecord>(text).has_value()) << text;
        EXPECT_EQ(log.Errors(), 1) << text;
        EXPECT_TRUE(log.Contains("[JsonUtil]: " + std::string(message))) << text;
    }
}

// The library would cast any number into an integer field, a fraction or an out-of-range value
// becoming whatever the machine makes of it (INT_MIN here); such a field does not read.
TEST(JsonUtilTest, ANumberTheFieldCannotHoldDoesNotRead) {
    // The cases sit on both sides of the limits. For int32_t, 2147483647 reads and 2147483648 does
    // not; 18446744073709551615 takes the unsigned branch, and 20.0 reads because its fraction is
    // zero. The largest float is about 3.4028e38, so -3.4e38 reads and -3.5e38 does not. The
    // counts cases show that list elements are checked one by one.
    const std::pair<const char*, bool> cases[] = {
        {R"({"inner":[{"level":2.5}]})", false},
        {R"({"inner":[{"level":1e300}]})", false},
        {R"({"inner":[{"level":-1e300}]})", false},
        {R"({"inner":[{"level":2147483648}]})", false},
        {R"({"inner":[{"level":-2147483649}]})", false},
        {R"({"inner":[{"level":18446744073709551615}]})", false},
        {R"({"inner":[{"counts":[1,2.5]}]})", false},
        {R"({"inner":[{"counts":[1,4294967296]}]})", false},
        {R"({"ratio":1e300})", false},
        {R"({"inner":[{"level":2147483647,"counts":[-2147483648]}]})", true},
        {R"({"inner":[{"level":20.0}]})", true},
        {R"({"ratio":-3.5e38})", false},
        {R"({"ratio":-3.4e38})", true},
    };
    for (const auto& [text, reads] : cases) {
        testsupport::LogCapture log;
        const auto record = JsonUtil::DeserializeObject<JsonUtilRecord>(text);
        EXPECT_EQ(record.has_value(), reads) << text;
        EXPECT_EQ(log.Errors(), reads ? 0 : 1) << text;
        if (!reads) {
            // The word "field" after the prefix shows that JsonRecordRefuse stopped the value, not
            // the library's own type error.
            EXPECT_TRUE(log.Contains("[JsonUtil]: Exception in JsonUtil DeserializeObject: field ")) << text;
        }
    }
    // Reading is not enough: both limits must also arrive unchanged.
    const auto limits = JsonUtil::DeserializeObject<JsonUtilRecord>(R"({"inner":[{"level":2147483647,"counts":[-2147483648]}]})");
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->inner[0].level, 2147483647);
    EXPECT_EQ(limits->inner[0].counts, std::vector<int32_t>{std::numeric_limits<int32_t>::min()});
}

TEST(JsonUtilTest, AbsentValueGivesEmptyTextSilentlyAndWriterErrorsAreCaught) {
    testsupport::LogCapture log;
    // The cast selects the pointer overload, which returns before anything is logged.
    EXPECT_EQ(JsonUtil::SerializeObject(static_cast<const JsonUtilRecord*>(nullptr)), "");
    EXPECT_EQ(log.Errors(), 0);
    JsonUtilRecord bad;
    // A lone FF byte is never valid UTF-8. It enters the JSON value unnoticed and makes the dump
    // throw.
    bad.name = "\xFF";
    EXPECT_EQ(JsonUtil::SerializeObject(bad), "");
    EXPECT_TRUE(log.Contains("Exception in JsonUtil SerializeObject: "));
}

} // namespace
