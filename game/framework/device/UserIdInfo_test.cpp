/*
 * Covers the life of the identity record: creation, storage, restoring and the advertising-id
 * answer. Most tests silence the phone's own answer, so the record stays as Init left it or
 * changes only through answers the test gives directly. One test lets the phone answer and shows
 * that the result waits for the next player step.
 */
#include "game/framework/device/UserIdInfo.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/testing/DeviceTestFixture.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {
namespace {

using UserIdInfoTest = DeviceTestFixture;

TEST_F(UserIdInfoTest, FirstStartMakesAVersion4Guid) {
    Phone({.answersAdvertisingId = false});
    UserIdInfo::Init();
    // The fixed 4 opens the third group, and the fourth begins with 8, 9, a or b, as the version
    // and variant bits require.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(UserIdInfo::UserGuid(), form)) << UserIdInfo::UserGuid();
    EXPECT_EQ(UserIdInfo::UserAdvertisingTrackState(), 3);
    EXPECT_EQ(UserIdInfo::UserAdvertisingId(), "");
    EXPECT_NE(UserIdInfo::NewGuid(), UserIdInfo::NewGuid());
}

TEST_F(UserIdInfoTest, NewRecordSurvivesARestartWithoutAnAdvertisingIdAnswer) {
    Phone({.answersAdvertisingId = false});
    UserIdInfo::Init();
    const std::string guid = UserIdInfo::UserGuid();
    EXPECT_EQ(PrefsUtil::GetString(UserIdInfo::USER_ID_INFO, ""),
              R"({"UserAdvertisingId":"","UserAdvertisingTrackState":3,"UserGuid":")" + guid + "\"}");
    // There is no explicit save before this, because Init itself must already have written the new
    // record through.
    Restart();
    Phone({.answersAdvertisingId = false});
    UserIdInfo::Init();
    EXPECT_EQ(UserIdInfo::UserGuid(), guid);
}

TEST_F(UserIdInfoTest, AnswerSetsTheStateAndKeepsTheFirstId) {
    // readId is what the accessor returns and storedId what the prefs hold; the id kept in memory
    // is compared with the first answer instead.
    struct Case {
        std::vector<std::string> answers;
        int32_t state;
        std::string readId;
        std::string storedId;
    } const cases[] = {
        {{"ad-1"}, 1, "ad-1", "ad-1"},
        {{""}, 2, "", ""},
        {{"ad-1", "ad-2"}, 1, "ad-1", "ad-1"},
        {{"ad-1", ""}, 2, "", ""}, // the id is kept, but reads empty while tracking is off
    };
    for (const Case& c : cases) {
        // Both the memory and the prefs are cleared, otherwise Init would restore the record of
        // the previous case and its first id would win.
        ResetAll();
        engine::PlayerPrefs::DeleteAll();
        Phone({.answersAdvertisingId = false});
        UserIdInfo::Init();
        for (const std::string& id : c.answers)
            UserIdInfo::OnAdvertisingIdReceived(id);
        EXPECT_EQ(UserIdInfo::UserAdvertisingTrackState(), c.state);
        EXPECT_EQ(UserIdInfo::UserAdvertisingId(), c.readId);
        EXPECT_EQ(UserIdInfo::Info().m_userAdvertisingId, c.answers.front());
        const auto stored = nlohmann::json::parse(PrefsUtil::GetString(UserIdInfo::USER_ID_INFO, ""));
        EXPECT_EQ(stored["UserAdvertisingId"], c.storedId);
        EXPECT_EQ(stored["UserAdvertisingTrackState"], c.state);
    }
}

TEST_F(UserIdInfoTest, ThePluginAnswerIsTakenOnTheMainThread) {
    Phone({.advertisingId = "ad-9"});
    UserIdInfo::Init();
    // The request has been made, but its answer has not yet reached the record, so the state is
    // still unknown.
    EXPECT_EQ(UserIdInfo::UserAdvertisingTrackState(), 3);
    player_.Step(1.0 / 60.0);
    EXPECT_EQ(UserIdInfo::UserAdvertisingTrackState(), 1);
    EXPECT_EQ(UserIdInfo::UserAdvertisingId(), "ad-9");
}

// "[]" is valid JSON but no object, and the last two texts lack a usable GUID. The stored state 1
// in the third must not leak into the fresh record, which starts at 3.
TEST_F(UserIdInfoTest, UnreadableOrGuidlessRecordsGiveAFreshRecord) {
    for (const std::string text :
         {"not json", "[]", R"({"UserAdvertisingTrackState":1})", R"({"UserGuid":""})"}) {
        ResetAll();
        PrefsUtil::SetString(UserIdInfo::USER_ID_INFO, text);
        Phone({.answersAdvertisingId = false});
        UserIdInfo::Init();
        // 32 digits and 4 hyphens.
        EXPECT_EQ(UserIdInfo::UserGuid().size(), 36u) << text;
        EXPECT_EQ(UserIdInfo::UserAdvertisingTrackState(), 3) << text;
    }
}

TEST_F(UserIdInfoTest, StoredRecordIsRestored) {
    // "abc" shows that a stored GUID only has to be non-empty; its form is not checked.
    PrefsUtil::SetString(UserIdInfo::USER_ID_INFO,
                         R"({"UserAdvertisingId":"ad-5","UserAdvertisingTrackState":1,"UserGuid":"abc"})");
    Phone({.answersAdvertisingId = false});
    UserIdInfo::Init();
    EXPECT_EQ(UserIdInfo::UserGuid(), "abc");
    EXPECT_EQ(UserIdInfo::UserAdvertisingId(), "ad-5");
    EXPECT_EQ(UserIdInfo::UserAdvertisingTrackState(), 1);
}

} // namespace
} // namespace game
