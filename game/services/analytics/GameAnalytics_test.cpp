/*
 * Runs the analytics facade against a fake backend and checks the records that arrive there. The
 * fixture resets the shared state, gives consent, binds the analytics ports and creates fresh game
 * data. Tests then play levels or call the builders, wait for the posts and compare names, values
 * and order of the parameters. Level events are posted one by one and the others in batches, so
 * records are looked up by their content and not by their place of arrival.
 */
#include "game/framework/testing/BindFake.h"
#include "game/services/analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/system/DateTime.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/level/GameDataCtrl.h"
#include "game/coreplay/testing/ShippedLevelText.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/services/startup/ServicesPorts.h"
#include "game/services/testing/ServicesTestFixture.h"
#include "game/shell/settings/SettingMgr.h"

namespace game {
namespace {

using nlohmann::json;
using Params = std::vector<std::pair<std::string, json>>;

// Keeps the parameters in record order, and in a list instead of a map so that a repeated name
// would still show. A record without "parameters" gives an empty list.
Params ParamsOf(const json& record) {
    Params out;
    if (record.contains("parameters"))
        for (const json& p : record["parameters"])
            out.emplace_back(p["name"].get<std::string>(), p["value"]);
    return out;
}

// The order is kept, so one comparison with an expected list checks which names are there, how
// many and in what sequence.
std::vector<std::string> NamesOf(const Params& params) {
    std::vector<std::string> out;
    for (const auto& [name, value] : params)
        out.push_back(name);
    return out;
}

// Returns the first match. A missing name gives a marker text, so the comparison fails with a
// readable message and nothing throws.
json ValueOf(const Params& params, const std::string& name) {
    for (const auto& [n, v] : params)
        if (n == name) return v;
    return "<missing>";
}

// The order in which LogLevelStartEvent adds its parameters; adding, removing or moving one there
// needs the same change here.
const std::vector<std::string> kStartNames = {
    "user_id",        "level_version", "level_id",  "attempt_id",     "entry_type",      "registration_version",
    "current_version", "registration_time", "play_time", "timestamp", "experiment_key", "experiment_group"};
// The same for LogLevelEndEvent. The first four names are the common level parameters and also
// open the start list.
const std::vector<std::string> kEndNames = {
    "user_id",  "level_version", "level_id",     "attempt_id",   "registration_version", "current_version",
    "result",   "end_reason",    "duration",     "timestamp",    "step",                 "items_used",
    "act",      "settings",      "items_number", "coins_number", "islandnuts_number",    "experiment_key",
    "experiment_group"};

class GameAnalyticsTest : public ServicesTestFixture {
protected:
    // Static state outlives a single test, so it is set back before the game data is created. The
    // ports are bound before any level starts, because the level and island events are reported
    // through them.
    GameAnalyticsTest() {
        engine::Application::SetVersion("1.4.0");
        PrivacyPolicyMgr::Initialize();
        PlayingLevelData::Shared().Clear();
        engine::Seam<ContainerData::State>::Reset();
        engine::Seam<UndoInfo::State>::Reset();
        SaveLoadMgr::Instance()->Initialize();
        // Consent is the starting point of each test, so user_id is filled unless a test withdraws
        // it.
        PrivacyPolicyMgr::AgreePrivacyPolicy();
        testsupport::BindFake<ServicesPort, ShellServices>();
        testsupport::BindFake<LevelAnalyticsPort, LevelAnalytics>();
        testsupport::BindFake<MetaAnalyticsPort, MetaAnalytics>();
        data_ = BaseSaveCtrl::Create<GameDataCtrl>();
        data_->levelModel.SetTextLoader(testsupport::ShippedLevelText);
        data_->Initialize();
    }
    ~GameAnalyticsTest() override {
        // The game data goes first, while the ports are still bound. The ports and the two
        // singletons follow, so the next test does not inherit this one's assets or switches.
        data_.reset();
        engine::Seam<ServicesPort>::Reset();
        engine::Seam<LevelAnalyticsPort>::Reset();
        engine::Seam<MetaAnalyticsPort>::Reset();
        testsupport::Forget<PlayerAssetMgr>();
        testsupport::Forget<SettingMgr>();
    }
    // The records that reached the backend, once n have.
    std::vector<json> Posted(size_t n) {
        EXPECT_TRUE(StepUntil([&] { return backend_.Events().size() >= n; }));
        // Two more frames give a surplus record the chance to arrive, so that the callers' exact
        // size checks can catch it.
        player_.StepFrames(2);
        return backend_.Events();
    }
    // A move as the tap handler records it.
    void Move(size_t from, size_t to) { data_->AddUndoInfo(data_->containers[from], data_->containers[to], 1); }

    std::unique_ptr<GameDataCtrl> data_;
};

TEST_F(GameAnalyticsTest, ClearingKeepsAtMostTwentyRecordsForReuse) {
    // Five more than the pool may hold, so both the kept and the dropped records are covered.
    for (int32_t i = 0; i < 25; ++i)
        GameAnalytics::AddParam("p" + std::to_string(i), i);
    EXPECT_EQ(GameAnalytics::Held().anaParams.size(), 25u);
    GameAnalytics::ClearParams();
    EXPECT_TRUE(GameAnalytics::Held().anaParams.empty());
    ASSERT_EQ(GameAnalytics::Held().pool.size(), GameAnalytics::MAX_POOL_COUNT);
    for (const auto& record : GameAnalytics::Held().pool) {
        EXPECT_TRUE(record->Name.empty());
        EXPECT_FALSE(record->HasValue());
    }
    // A warm pool gives its oldest record back; a bool becomes 1 or 0.
    const AnalyticsParam* oldest = GameAnalytics::Held().pool.front().get();
    GameAnalytics::AddParam("flag", true);
    EXPECT_EQ(GameAnalytics::Held().anaParams.front().get(), oldest);
    EXPECT_EQ(GameAnalytics::Held().anaParams.front()->value, AnalyticsParam::Value(int32_t{1}));
    // The facade's state is static, so the record added above is taken out again before the next
    // test.
    GameAnalytics::ClearParams();
}

TEST_F(GameAnalyticsTest, WonFailedAndQuitLevelsReachTheBackendWithAllTheirParameters) {
    PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, 120);
    PlayerAssetMgr::Instance().AddAsset(AssetType::Undo, 2);
    ASSERT_GT(PlayerAssetMgr::Instance().GetAssetCount(AssetType::Undo), 1);
    // A main level, a move, a restart (the attempt ends as failed), an undo, a win.
    data_->playedLevelCount = 5;
    // Five levels are already played, which makes this one "main_6".
    data_->StartNewGame(LevelKind::MainLevel, "Other_Main");
    ASSERT_TRUE(data_->CheckSaveData());
    // The start is stamped 07-05-09, so the restart after these 30 seconds has to be stamped
    // 07-05-39.
    now_ = now_.AddSeconds(30);
    // There and back again counts as two moves, which the failed attempt reports as step "2".
    Move(0, 1);
    Move(1, 0);
    // Produces two records: the end of attempt 1 with reason "Restart" and the start of attempt 2.
    data_->RestartGame();
    // Attempt 2 has no move, so its end record shows step "0" and an act that holds nothing but
    // the reason.
    data_->OnGameWin();
    // A special level covered and never resumed, reported as quit when the next level starts.
    data_->StartNewGame(LevelKind::SpecialLevel, "Win_Special");
    // Earlier than the test clock, so the timestamp of the quit record tells whether the stored
    // moment or the current time was used.
    data_->specialQuitTime = "2026-12-30-06-59-59";
    data_->StartNewGame(LevelKind::MainLevel, "Win_Next_Special");

    // Four starts (main, restart, special, next main) and three ends (restart, win, quit) make
    // seven records.
    const std::vector<json> got = Posted(7);
    ASSERT_EQ(got.size(), 7u);
    std::vector<std::string> names;
    for (const json& e : got)
        names.push_back(e["eventName"]);
    // Each immediate post goes up on its own, so arrival order may differ from the order built;
    // the records' own order is checked by their attempt and reason.
    auto find = [&](const std::string& event, const std::string& key, const std::string& value) {
        for (const json& e : got)
            if (e["eventName"] == event && ValueOf(ParamsOf(e), key) == value) return ParamsOf(e);
        // A missing record is reported with the event and key searched for; the empty list
        // returned then lets the remaining checks fail without a crash.
        ADD_FAILURE() << event << " with " << key << "=" << value;
        return Params{};
    };
    const Params start = find("level_start", "entry_type", "Other_Main");
    EXPECT_EQ(NamesOf(start), kStartNames);
    EXPECT_EQ(ValueOf(start, "user_id"), DeviceInfo::DeviceIdentifier());
    EXPECT_EQ(ValueOf(start, "level_version"), "1");
    EXPECT_EQ(ValueOf(start, "level_id"), "main_6");
    EXPECT_EQ(ValueOf(start, "attempt_id"), "1");
    EXPECT_EQ(ValueOf(start, "current_version"), "1.4.0");
    EXPECT_EQ(ValueOf(start, "registration_version"), PrivacyPolicyMgr::InstallVersion());
    EXPECT_EQ(ValueOf(start, "registration_time"), "2026-12-30-07-05-09");
    // The registration time equals the start time on the test clock, so no seconds have passed.
    EXPECT_EQ(ValueOf(start, "play_time"), "0");
    EXPECT_EQ(ValueOf(start, "timestamp"), "2026-12-30-07-05-09");
    EXPECT_EQ(ValueOf(start, "experiment_key"), "");

    const Params failed = find("level_end", "end_reason", "Restart");
    EXPECT_EQ(NamesOf(failed), kEndNames);
    EXPECT_EQ(ValueOf(failed, "result"), "fail");
    EXPECT_EQ(ValueOf(failed, "attempt_id"), "1");
    EXPECT_EQ(ValueOf(failed, "step"), "2");
    EXPECT_EQ(ValueOf(failed, "timestamp"), "2026-12-30-07-05-39");
    // Only the type is checked: the duration travels as a whole number, unlike step, which is
    // text.
    EXPECT_TRUE(ValueOf(failed, "duration").is_number_integer());
    PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
    EXPECT_EQ(ValueOf(failed, "items_number"), "Undo_" + std::to_string(assets.GetAssetCount(AssetType::Undo)) +
                                                   ",ExtraContainer_" +
                                                   std::to_string(assets.GetAssetCount(AssetType::ExtraContainer)));
    EXPECT_EQ(ValueOf(failed, "coins_number"), 120);
    EXPECT_EQ(ValueOf(failed, "islandnuts_number"), 0);
    EXPECT_EQ(ValueOf(failed, "settings"), "sound_1,vibrate_1,notif_1");
    const std::string act = ValueOf(failed, "act");
    // ",Restart" has eight characters. Only this tail is compared, so the test does not depend on
    // how the moves before it are written.
    EXPECT_EQ(act.substr(act.size() - 8), ",Restart");
    EXPECT_EQ(ValueOf(find("level_start", "entry_type", "Restart"), "attempt_id"), "2");

    const Params won = find("level_end", "end_reason", "Win");
    EXPECT_EQ(NamesOf(won), kEndNames);
    EXPECT_EQ(ValueOf(won, "result"), "win");
    EXPECT_EQ(ValueOf(won, "attempt_id"), "2");
    EXPECT_EQ(ValueOf(won, "act"), ",Win"); // no action in the second attempt
    EXPECT_EQ(ValueOf(won, "step"), "0");
    EXPECT_EQ(ValueOf(won, "items_used"), "");

    // Won main levels went from 5 to 6: the special level's index is (6 - 8) / 5 + 1.
    EXPECT_EQ(ValueOf(find("level_start", "entry_type", "Win_Special"), "level_id"), "special_1");
    const Params quit = find("level_end", "end_reason", "Quit");
    EXPECT_EQ(ValueOf(quit, "result"), "fail");
    // In whole numbers -2 / 5 is 0, so the index worked out above is 1. The quit record has to
    // name that special level, though it is sent when the next main level starts.
    EXPECT_EQ(ValueOf(quit, "level_id"), "special_1");
    EXPECT_EQ(ValueOf(quit, "timestamp"), "2026-12-30-06-59-59"); // the stored moment, not now
    // Six main levels are won, so the next is 7; the abandoned special level does not move the
    // main count.
    EXPECT_EQ(ValueOf(find("level_start", "entry_type", "Win_Next_Special"), "level_id"), "main_7");
}

TEST_F(GameAnalyticsTest, LevelEndCarriesThePlayersSwitches) {
    // Both switches count as on by default, so only turning them off shows that the record reads
    // the player's real choice.
    SettingMgr::Instance().SetSoundSwitch(false);
    SettingMgr::Instance().SetVibrateSwitch(false);
    data_->StartNewGame(LevelKind::MainLevel, "Other_Main");
    Move(0, 1);
    data_->RestartGame();
    // Three records are expected: a start, the end caused by the restart, and the new start. If
    // none of them is a level_end, this text stays and names the cause in the failure.
    std::string settings = "<no level_end>";
    for (const json& e : Posted(3))
        if (e["eventName"] == "level_end") settings = ValueOf(ParamsOf(e), "settings");
    EXPECT_EQ(settings, "sound_0,vibrate_0,notif_1");
}

TEST_F(GameAnalyticsTest, DeclinedCollectionLeavesOnlyTheUserIdEmpty) {
    // Withdrawn after the fixture has agreed, which shows that the choice is read when the event
    // is built.
    PrivacyPolicyMgr::DisagreeCollectData();
    data_->StartNewGame(LevelKind::MainLevel, "Other_Main");
    const std::vector<json> got = Posted(1);
    ASSERT_EQ(got.size(), 1u);
    const Params start = ParamsOf(got[0]);
    // The name stays in the record although its value is empty.
    EXPECT_EQ(NamesOf(start), kStartNames);
    EXPECT_EQ(ValueOf(start, "user_id"), "");
    EXPECT_EQ(ValueOf(start, "level_id"), "main_1");
}

TEST_F(GameAnalyticsTest, BatchedEventsCarryTheirParameters) {
    struct Case {
        // A plain function pointer is enough, because the lambdas capture nothing and each holds
        // its own arguments. The island cases go through the port, with index 1 expected as order
        // 2, and the GameTime of 5000000000 would not fit into 32 bits.
        void (*log)();
        std::string name;
        std::string parameters; // the JSON array, or "" for none
    } const cases[] = {
        {[] { GameAnalytics::LogCoolStart(); }, "C_S", ""},
        {[] { GameAnalytics::LogHotStart(); }, "H_S", ""},
        {[] { GameAnalytics::LogExitToBack(int64_t{5000000000}); }, "E_T_B", R"([{"name":"GameTime","value":5000000000}])"},
        {[] { engine::Seam<MetaAnalyticsPort>::Get().OnFinishStep(9, 1002, 1, 4); }, "I_B",
         R"([{"name":"level","value":9},{"name":"id","value":1002},{"name":"order","value":2},{"name":"step","value":4}])"},
        {[] { engine::Seam<MetaAnalyticsPort>::Get().OnFinishIsland(9, 1002, 1); }, "I_F",
         R"([{"name":"level","value":9},{"name":"id","value":1002},{"name":"order","value":2}])"},
        {[] { engine::Seam<MetaAnalyticsPort>::Get().OnUnlockIsland(9, 1003, 2); }, "I_N",
         R"([{"name":"level","value":9},{"name":"id","value":1003},{"name":"order","value":3}])"},
        {[] { GameAnalytics::LogADEvent("IT_C", "INW", "info"); }, "IT_C",
         R"([{"name":"pos","value":"INW"},{"name":"msg","value":"info"}])"},
        {[] { GameAnalytics::LogUnlockThemeByLevel(12, 3, "change", 1); }, "T_U_L",
         R"([{"name":"level","value":12},{"name":"id","value":3},{"name":"opt","value":"change"},{"name":"pre","value":1}])"},
        {[] { GameAnalytics::LogUnlockThemeByCoin(12, 4); }, "T_U_C", R"([{"name":"level","value":12},{"name":"id","value":4}])"},
        {[] { GameAnalytics::LogSpecialRecommendPopShow(9, "skip"); }, "S_E_P",
         R"([{"name":"level","value":9},{"name":"opt","value":"skip"}])"},
        {[] { GameAnalytics::LogGoldBoxOpen(7, "ad"); }, "C_N_L", R"([{"name":"level","value":7},{"name":"opt","value":"ad"}])"},
        {[] { GameAnalytics::LogRatePopShow(8, 5); }, "R_U_P", R"([{"name":"level","value":8},{"name":"star","value":5}])"},
    };
    for (const Case& c : cases)
        c.log();
    // Twelve events in batches of five leave two waiting, so these are sent by hand.
    EventSender::SendCacheEventToServer();
    // Three batches (five, five, and the two flushed) go up side by side: records are matched by name.
    std::map<std::string, json> got;
    for (const json& e : Posted(std::size(cases)))
        got[e["eventName"]] = e;
    // A repeated name would overwrite its entry and make the map smaller, so the full size shows
    // that each case arrived under its own name.
    ASSERT_EQ(got.size(), std::size(cases));
    for (const Case& c : cases) {
        const json& e = got[c.name];
        if (c.parameters.empty())
            EXPECT_EQ(e.size(), 2u) << c.name; // "time" and "eventName" only
        else
            EXPECT_EQ(e["parameters"], json::parse(c.parameters)) << c.name;
    }
    EXPECT_EQ(backend_.BatchSizes().size(), 3u);
    // Sending empties the list each time, so nothing is left over from the last event.
    EXPECT_TRUE(GameAnalytics::Held().anaParams.empty());
}

} // namespace
} // namespace game
