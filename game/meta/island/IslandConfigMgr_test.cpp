/*
 * Checks the island chain built from generated JSON, then the reading of the scene and animation
 * assets. The chain tests share a fixture that drops the manager singleton around each test, and
 * tables that need a new chain per row drop it again inside the loop. ConfigText writes the text
 * that LoadConfig reads, and Chain reduces the result to scene ids for comparison. Log captures
 * count the expected errors, so the place where a capture starts decides which calls it covers.
 * The asset tests parse literal text and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/testing/LogCapture.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/island/IslandAniSO.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandSceneSO.h"

namespace game {
namespace {

// One configured scene; the default colours are readable and not white, so a row that leaves them
// out cannot fail on colour.
struct Entry {
    int32_t sceneId;
    int32_t orderIndex;
    std::vector<int32_t> costs;
    std::string top = "3A7BD5";
    std::string bottom = "00D2FF";
};

// The keys must match the record's field names exactly. The name is derived from the id, so scene
// 4 gets "island_name_4", which the colour test relies on.
std::string ConfigText(const std::vector<Entry>& entries) {
    nlohmann::json orders = nlohmann::json::array();
    for (const Entry& e : entries)
        orders.push_back({{"sceneId", e.sceneId}, {"orderIndex", e.orderIndex}, {"consumeList", e.costs},
                          {"TopColor", e.top}, {"BottomColor", e.bottom},
                          {"Name", "island_name_" + std::to_string(e.sceneId)}});
    return nlohmann::json{{"orders", orders}}.dump();
}

// Reads the ordered list rather than the map, because the map has no order to check.
std::vector<int32_t> Chain(const IslandConfigMgr& mgr) {
    std::vector<int32_t> ids;
    for (const IslandItemConfig& item : mgr.CurReliableSceneList)
        ids.push_back(item.sceneId);
    return ids;
}

// The manager outlives a single test, so it is dropped both before and after: no test starts with
// another's chain or leaves its own behind.
class IslandConfigMgrTest : public ::testing::Test {
protected:
    IslandConfigMgrTest() { testsupport::Forget<IslandConfigMgr>(); }
    ~IslandConfigMgrTest() override { testsupport::Forget<IslandConfigMgr>(); }
    static IslandConfigMgr& Mgr() { return IslandConfigMgr::Instance(); }
};

// In the first row scenes 5 and 2 were shown, so they lead in that order and 1 and 3 follow by
// order index. In the last row scene 8 is shown but not configured: it logs one error and is left
// out, giving 2, 1. Scene 9999 has no costs and still takes its place.
TEST_F(IslandConfigMgrTest, ChainPutsShownScenesFirstThenTheRestByOrderKeepingTiesInFileOrder) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<int32_t> canShow;
        std::vector<int32_t> chain;
        int errors;
    };
    const std::vector<Case> cases = {
        {"shown first", {{1, 0, {20}}, {2, 1, {20}}, {3, 2, {20}}, {5, 3, {20}}}, {5, 2}, {5, 2, 1, 3}, 0},
        {"sorted by order", {{3, 7, {20}}, {1, 1, {20}}, {9999, 99, {}}, {2, 4, {20}}}, {}, {1, 2, 3, 9999}, 0},
        // Equal order keys keep the file's order, whatever the sort would do with them.
        {"ties stable", {{4, 1, {20}}, {2, 1, {20}}, {7, 0, {20}}, {3, 1, {20}}, {1, 1, {20}}}, {}, {7, 4, 2, 3, 1}, 0},
        {"shown but dropped", {{1, 0, {20}}, {2, 1, {20}}}, {8, 2}, {2, 1}, 1},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        // Each row starts from an empty manager; otherwise a load that did nothing could pass on
        // the chain of the row before.
        testsupport::Forget<IslandConfigMgr>();
        Mgr().LoadConfig(ConfigText(c.entries), c.canShow);
        EXPECT_EQ(Chain(Mgr()), c.chain) << c.name;
        EXPECT_EQ(log.CountContaining("canshow scene not in islandconfig"), c.errors) << c.name;
        // No row repeats a scene id, so the set must be as large as the chain.
        EXPECT_EQ(Mgr().TotalSceneHashSet.size(), c.chain.size())
            << c.name;
    }
}

// Sorted by order, the entries are scene 1 at 0, scene 2 at 3 and scene 2 at 5. The entry at 3
// wins, so step 1 costs 40 rather than 60, and scene 2 holds the single index 1.
TEST_F(IslandConfigMgrTest, SceneListedTwiceKeepsTheEntryThatSortsFirst) {
    Mgr().LoadConfig(ConfigText({{2, 5, {60}}, {1, 0, {20}}, {2, 3, {40}}}));
    EXPECT_EQ(Chain(Mgr()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Mgr().GetStepConsume(2, 1), 40);
    EXPECT_EQ(Mgr().GetSceneIndex(2), 1);
    EXPECT_EQ(Mgr().GetSceneIndex(3), -1);
}

TEST_F(IslandConfigMgrTest, MissingOrUnreadableTextKeepsTheChainItHad) {
    Mgr().LoadConfig(ConfigText({{1, 0, {20}}}));
    for (const char* text : {"", "not json", "[1,2]"}) {
        testsupport::LogCapture log;
        Mgr().LoadConfig(text);
        EXPECT_EQ(Chain(Mgr()), std::vector<int32_t>{1}) << text;
        // LoadConfig itself logs only for the empty text; for the other two the error has to come
        // from the JSON reader, so the count is a minimum.
        EXPECT_GE(log.Errors(), 1) << text;
    }
    // Scene 1 is still in the chain here and has to go first, so that the empty list below cannot
    // be confused with a kept one.
    testsupport::Forget<IslandConfigMgr>();
    Mgr().LoadConfig("{}");
    EXPECT_TRUE(Mgr().CurReliableSceneList.empty());
}

// Costs 0 and -40 are replaced during the load, so steps 2 and 3 later return 1 without an error.
// Steps 0 and 5 lie outside the four configured costs and scene 6 is unknown: these also return 1,
// but log at the query.
TEST_F(IslandConfigMgrTest, StepCostsFallBackToOneAndCostsBelowOneAreReadAsOne) {
    testsupport::LogCapture log;
    Mgr().LoadConfig(ConfigText({{1, 0, {20, 0, -40, 60}}}));
    EXPECT_EQ(log.CountContaining("[Island]: IslandConfig cost below 1 read as 1 sceneid: 1, stepid: 2, cost: 0"), 1);
    EXPECT_EQ(log.CountContaining("stepid: 3, cost: -40"), 1);
    struct Case {
        int32_t scene, step, cost;
        const char* error;
    };
    const std::vector<Case> cases = {
        {1, 1, 20, nullptr},
        {1, 2, 1, nullptr},
        {1, 3, 1, nullptr},
        {1, 4, 60, nullptr},
        {1, 0, 1, "GetStepConsume stepid not exist sceneid: 1, stepid: 0"},
        {1, 5, 1, "GetStepConsume stepid not exist sceneid: 1, stepid: 5"},
        {6, 1, 1, "GetStepConsume island not exist 6"},
    };
    for (const Case& c : cases) {
        // A capture per row keeps the load's two cost errors out of the count.
        testsupport::LogCapture caseLog;
        EXPECT_EQ(Mgr().GetStepConsume(c.scene, c.step), c.cost) << c.step;
        if (c.error != nullptr) {
            EXPECT_EQ(caseLog.CountContaining(std::string("[Island]: ") + c.error), 1) << c.error;
        } else {
            EXPECT_EQ(caseLog.Errors(), 0) << c.step;
        }
    }
}

// Rows with a readable top and a bad bottom still expect the dark top, which proves that the two
// colours are replaced together or not at all. The eight-digit row checks alpha: 0x80 is 128/255,
// about 0.5.
TEST_F(IslandConfigMgrTest, SceneColoursReadHexFormsAndTreatWhiteOrMalformedAsUnread) {
    const engine::Color darkTop = IslandConfigMgr::GetColorByColorString("473A41");
    const engine::Color darkBottom = IslandConfigMgr::GetColorByColorString("443B39");
    struct Case {
        std::string top;
        std::string bottom;
        bool ok;
        engine::Color expectedTop;
    };
    const std::vector<Case> cases = {
        {"3A7BD5", "00D2FF", true, engine::Color::FromBytes(0x3A, 0x7B, 0xD5)},
        {"#3a7bd5", "0x00D2FF", true, engine::Color::FromBytes(0x3A, 0x7B, 0xD5)},
        {"3A7BD580", "00D2FF", true, engine::Color::FromBytes(0x3A, 0x7B, 0xD5, 0x80)},
        {"FFFFFF", "00D2FF", false, darkTop},
        {"3A7BD5", "None", false, darkTop},
        {"3A7BD5", "", false, darkTop},
        {"3A7BZ5", "00D2FF", false, darkTop},
        {"3A7", "00D2FF", false, darkTop},
    };
    for (const Case& c : cases) {
        testsupport::Forget<IslandConfigMgr>();
        Mgr().LoadConfig(ConfigText({{4, 0, {20}, c.top, c.bottom}}));
        // Started after the load, so only what GetSceneColor logs is counted.
        testsupport::LogCapture log;
        // Zeros differ from the dark defaults, so a failing call that wrote nothing would be
        // noticed.
        engine::Color top{0, 0, 0, 0};
        engine::Color bottom{0, 0, 0, 0};
        EXPECT_EQ(Mgr().GetSceneColor(4, top, bottom), c.ok) << c.top << " " << c.bottom;
        EXPECT_FLOAT_EQ(top.r, c.expectedTop.r) << c.top;
        EXPECT_FLOAT_EQ(top.b, c.expectedTop.b) << c.top;
        EXPECT_FLOAT_EQ(top.a, c.expectedTop.a) << c.top;
        if (!c.ok) {
            // Green tells the two defaults apart, 0x3B at the bottom against 0x3A at the top, so
            // swapped defaults would fail here.
            EXPECT_FLOAT_EQ(bottom.g, darkBottom.g);
            EXPECT_EQ(log.CountContaining("[Island]: GetSceneColor color parse error 4"), 1) << c.top;
        }
    }
    // These checks use the manager left by the last row, which holds scene 4 and not 77.
    testsupport::LogCapture log;
    engine::Color top, bottom;
    EXPECT_FALSE(Mgr().GetSceneColor(77, top, bottom));
    EXPECT_TRUE(log.Contains("GetSceneColor island not exist 77"));
    EXPECT_EQ(Mgr().GetSceneName(77), "Coming_Soon");
    EXPECT_EQ(Mgr().GetSceneName(4), "island_name_4");
}

// The file lists steps 3, 1, 4, 2. Steps 1 and 4 share order 10 and keep their file order, so
// sorting gives 1, 4, 2, 3. With 1 and 2 complete the next step is 4, the earliest gap, even
// though a later step is already done.
TEST(IslandSceneSO, StepsSortByOrderAndTheNextStepSkipsCompleteOnes) {
    const char* text = R"({"sceneID": 3, "canBuild": true, "sceneStepList": [
        {"stepId": 3, "order": 30, "path": "C", "isSmallHit": false},
        {"stepId": 1, "order": 10, "path": "A", "needSoundAniIndex": [1]},
        {"stepId": 4, "order": 10, "path": "D"},
        {"stepId": 2, "order": 20, "path": "B",
         "buildProgressCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0.5}]}}]})";
    std::string error;
    std::optional<IslandSceneSO> so = IslandSceneSO::FromJson(text, error);
    ASSERT_TRUE(so) << error;
    so->SortSteps();
    std::vector<int32_t> ids;
    for (const IslandStepConfig& step : so->sceneStepList)
        ids.push_back(step.stepId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 4, 2, 3}));
    EXPECT_EQ(so->GetFirstStep()->stepId, 1);
    EXPECT_EQ(so->GetNextStep({})->stepId, 1);
    EXPECT_EQ(so->GetNextStep({1, 2})->stepId, 4);
    // The completed ids are given out of step order on purpose: membership counts, not sequence.
    EXPECT_EQ(so->GetNextStep({4, 1, 2, 3}), nullptr);
    EXPECT_EQ(so->GetIslandStepConfig(9), nullptr);
    // Defaults of a new entry where the asset is silent.
    const IslandStepConfig& four = *so->GetIslandStepConfig(4);
    EXPECT_TRUE(four.isSmallHit);
    EXPECT_FALSE(so->GetIslandStepConfig(3)->isSmallHit);
    // Step 4 has no curve in the text, and its default returns the input unchanged at a quarter;
    // step 2's own curve ends at 0.5.
    EXPECT_FLOAT_EQ(four.buildProgressCurve.Evaluate(0.25f), 0.25f);
    EXPECT_NEAR(so->GetIslandStepConfig(2)->buildProgressCurve.Evaluate(1.0f), 0.5f, 1e-6);
    EXPECT_FALSE(so->isNight);

    IslandSceneSO empty;
    EXPECT_EQ(empty.GetFirstStep(), nullptr);
    EXPECT_EQ(empty.GetNextStep({}), nullptr);
    // A wrong root type, a list that is a number and a text step id must each fail the whole read.
    for (const char* bad : {"[]", "{\"sceneStepList\": 3}", "{\"sceneStepList\": [{\"stepId\": \"x\"}]}"})
        EXPECT_FALSE(IslandSceneSO::FromJson(bad, error)) << bad;
}

// The text sets two times and one curve; the remaining values checked, such as 2.3 and 1.02, must
// come from the defaults.
TEST(IslandAniSO, AssetValuesOverTheDefaultsAndBadFieldsFailTheRead) {
    std::string error;
    std::optional<IslandAniSO> so = IslandAniSO::FromJson(
        R"({"FlyTime": 2.5, "UnlockSwitchTime": 0.3,
            "IslandUnlockColorCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})", error);
    ASSERT_TRUE(so) << error;
    EXPECT_FLOAT_EQ(so->FlyTime, 2.5f);
    EXPECT_FLOAT_EQ(so->UnlockSwitchTime, 0.3f);
    EXPECT_FLOAT_EQ(so->IslandUnlockFXTime, 2.3f);
    EXPECT_FLOAT_EQ(so->LittleHitLargeSize, 1.02f);
    EXPECT_EQ(so->IslandUnlockColorCurve.length(), 2);
    EXPECT_FLOAT_EQ(so->ChangeBigIslandSizeAniEase.Evaluate(0.5f), 0.5f);
    // Together with 0.5 at the midpoint, a value below 0.1 here shows a default ease that starts
    // slowly instead of a straight line.
    EXPECT_LT(so->ChangeBigIslandSizeAniEase.Evaluate(0.1f), 0.1f);
    for (const char* bad : {"", "[]", R"({"FlyTime": "long"})", R"({"ResizeCurve": 4})"})
        EXPECT_FALSE(IslandAniSO::FromJson(bad, error)) << bad;
}

} // namespace
} // namespace game
