/*
 * Tests the rate schedule together with its saved record and configuration, while a fake port
 * supplies the played level count. The fixture's Stop and Start pair plays the part of an app
 * restart. Two tests walk through whole schedules win by win, and a table checks single points
 * from set records under its own configuration. The others cover the empty fixed list, unreadable
 * records and configurations, and when a setter marks the record for saving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/testing/BindFake.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/settings/RateMgr.h"

namespace game {
namespace {

// Lets a test set the played count outright, so it can jump to a level without the wins before it.
class PlayedLink : public LevelProgressPort {
public:
    int32_t played = 0;
    int32_t PlayedLevelCount() override { return played; }
};

// One prompt the schedule gave: after the win that made `played`.
struct Prompt {
    int32_t played;
    RateShowType type;
    RateStep step;
    // EXPECT_EQ needs this to compare whole vectors of prompts; the stream operator below makes a
    // mismatch readable.
    bool operator==(const Prompt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Prompt& p) {
    return out << "{" << p.played << ", type " << static_cast<int>(p.type) << ", step " << static_cast<int>(p.step)
               << "}";
}

// The rate schedule on the real store, with the shipped configuration from the build's bundles
// or a test's own.
class RateMgrTest : public ::testing::Test {
protected:
    RateMgrTest() {
        // The members are built before this body runs, so the prefs folder and the bundles already
        // exist when Start loads from them.
        link_ = &testsupport::BindFake<LevelProgressPort, PlayedLink>();
        Start();
    }
    ~RateMgrTest() override {
        // Runs before the members are destroyed, so the manager is dropped while the prefs folder
        // and bundles still exist.
        Stop();
        engine::Seam<LevelProgressPort>::Reset();
    }
    void Start() {
        engine::Seam<AppEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        Rate().Initialize();
    }
    void Stop() {
        testsupport::Forget<RateMgr>();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    void RestartAfterPause() {
        // The pause has to come before Stop, while the manager and its record still exist;
        // afterwards there is no changed record left to save.
        AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
        Stop();
        engine::PrefsTestFolder::Restart();
        Start();
    }
    static RateMgr& Rate() { return RateMgr::Instance(); }

    // Wins from the played count on up to `last`, as the level controller and the game panel
    // record them: the rate record's update with the win, then the prompt, counted when shown.
    // `fiveStarsAt` names the wins whose prompt the player answers with five stars.
    std::vector<Prompt> PlayTo(int32_t last, const std::vector<int32_t>& fiveStarsAt = {}) {
        std::vector<Prompt> prompts;
        while (link_->played < last) {
            ++link_->played;
            // The class update precedes the question, so win 26 after a last fixed level of 25 is
            // already judged as class 2.
            Rate().CheckUpdateRateData();
            RateShowType type;
            RateStep step;
            Rate().GetRatePopType(type, step);
            if (type == RateShowType::None) continue;
            prompts.push_back({link_->played, type, step});
            // Steps Two and Three count as soon as they are shown, whatever the answer. Steps One
            // and Four change the record only with five stars.
            if (step == RateStep::Three) Rate().AddStepThreePopNum();
            if (step == RateStep::Two) Rate().AddStepTwoPopNum();
            const bool five = std::find(fiveStarsAt.begin(), fiveStarsAt.end(), link_->played) != fiveStarsAt.end();
            if (five && step == RateStep::One) Rate().RecordStepOneRate();
            if (five && step == RateStep::Four) Rate().AddStepFourRateNum();
        }
        return prompts;
    }

    engine::PrefsTestFolder folder_;
    testsupport::LocalizationTestBundles bundles_;
    PlayedLink* link_ = nullptr;
    std::unique_ptr<engine::Player> player_;
};

constexpr RateShowType kBoth = RateShowType::InAppAndJump;
constexpr RateShowType kInApp = RateShowType::OnlyInApp;
constexpr RateShowType kJump = RateShowType::OnlyJump;

TEST_F(RateMgrTest, TheShippedScheduleForAPlayerWhoNeverGivesFiveStars) {
    // A change to the shipped fixed list shows up here, before the schedule built on it is
    // compared.
    EXPECT_EQ(Rate().rateConfigMgr.FixedLevelList(), (std::vector<int32_t>{5, 12, 25}));
    // Class 2 begins at win 26 with base 25, and the offset of 5 makes the start 30. Step three
    // comes 25 apart, at 55 and 80, and step four every 40 after 80. With no five stars given,
    // step four has no end.
    const std::vector<Prompt> expected = {
        {5, kBoth, RateStep::One},    {12, kBoth, RateStep::One},   {25, kBoth, RateStep::One},
        {55, kInApp, RateStep::Three}, {80, kInApp, RateStep::Three}, {120, kJump, RateStep::Four},
        {160, kJump, RateStep::Four}, {200, kJump, RateStep::Four},
    };
    EXPECT_EQ(PlayTo(200), expected);
    EXPECT_EQ(Rate().rateDataCtrl->StepClass(), 2);
    EXPECT_EQ(Rate().rateDataCtrl->BaseLevel(), 25);
    RestartAfterPause();
    // Step four was shown three times, but its counter is 0 because it counts ratings.
    EXPECT_EQ(PrefsUtil::GetString(SaveKeys::RATE_MODEL_DATA_KEY),
              R"({"stepClass":2,"baseLevel":25,"stepTwoPopNum":0,"stepThreePopNum":2,"stepFourRateFiveNum":0})");
}

TEST_F(RateMgrTest, TheShippedScheduleForAPlayerWhoGivesFiveStarsEarly) {
    // Five stars at 5 make that the base. Step two follows at 5 + 20 and 5 + 40, step three at 45
    // + 30 and 45 + 60, and step four 50 after 105. The fixed levels no longer apply: 12 is passed
    // over, and 25 appears because step two falls on it.
    const std::vector<Prompt> expected = {
        {5, kBoth, RateStep::One},     {25, kBoth, RateStep::Two},   {45, kBoth, RateStep::Two},
        {75, kInApp, RateStep::Three}, {105, kInApp, RateStep::Three}, {155, kJump, RateStep::Four},
    };
    // Five stars at the first prompt and at the first of step four end the prompts.
    EXPECT_EQ(PlayTo(400, {5, 155}), expected);
    RestartAfterPause();
    EXPECT_EQ(PrefsUtil::GetString(SaveKeys::RATE_MODEL_DATA_KEY),
              R"({"stepClass":1,"baseLevel":5,"stepTwoPopNum":2,"stepThreePopNum":2,"stepFourRateFiveNum":1})");
    // The class never changes again, whatever is played.
    PlayTo(420);
    // The player is far past the last fixed level here, but CheckUpdateRateData moves only a
    // player of class 0.
    EXPECT_EQ(Rate().rateDataCtrl->StepClass(), 1);
}

TEST_F(RateMgrTest, ScheduleTableForSetRecords) {
    // The fixed list is out of order, which the lookup of level 10 tolerates because it searches
    // the list from end to end without relying on order.
    Rate().rateConfigMgr.LoadConfigText(R"({"FixedLevelList":[10,5],"ClassOneStepTwoLevel":10,"ClassOneStepTwoNum":2,
        "ClassOneStepThreeLevel":5,"ClassOneStepThreeNum":1,"ClassOneStepFourLevel":0,"ClassOneStepFourNum":3,
        "ClassTwoStepThreeOffset":2,"ClassTwoStepThreeLevel":4,"ClassTwoStepThreeNum":1,"ClassTwoStepFourLevel":6,
        "ClassTwoStepFourNum":1})");
    struct Case {
        const char* name;
        RateSaveData record;
        int32_t played;
        RateShowType type;
        RateStep step;
    };
    // A record lists class, base, step two count, step three count and step four ratings. Class 1
    // from base 7 has step two at 17 and 27, then step three at 27 + 5 = 32. Class 2 from base 10
    // adds the offset 2 and the spacing 4 to reach 16, and 6 more for step four at 22.
    const std::vector<Case> cases = {
        {"fixed level", {0, -1, 0, 0, 0}, 10, kBoth, RateStep::One},
        {"not a fixed level", {0, -1, 0, 0, 0}, 7, RateShowType::None, RateStep::One},
        {"class 1 step two first", {1, 7, 0, 0, 0}, 17, kBoth, RateStep::Two},
        {"class 1 step two second", {1, 7, 1, 0, 0}, 27, kBoth, RateStep::Two},
        // The first step-two prompt was passed without being counted: its equality never holds again.
        {"class 1 step two missed", {1, 7, 0, 0, 0}, 27, RateShowType::None, RateStep::One},
        {"class 1 step three", {1, 7, 2, 0, 0}, 32, kInApp, RateStep::Three},
        // A step-four interval of 0 never matches.
        {"class 1 step four of interval 0", {1, 7, 2, 1, 0}, 40, RateShowType::None, RateStep::One},
        {"class 2 step three", {2, 10, 0, 0, 0}, 16, kInApp, RateStep::Three},
        {"class 2 step four at its start", {2, 10, 0, 1, 0}, 16, RateShowType::None, RateStep::One},
        {"class 2 step four", {2, 10, 0, 1, 0}, 22, kJump, RateStep::Four},
        {"class 2 step four rated", {2, 10, 0, 1, 1}, 22, RateShowType::None, RateStep::One},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole record is replaced, so no count carries over between cases.
        // CheckUpdateRateData is left out, which keeps the class as the case sets it.
        Rate().rateDataCtrl->saveData = c.record;
        link_->played = c.played;
        RateShowType type;
        RateStep step;
        Rate().GetRatePopType(type, step);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(step, c.step);
    }
    // The fixed list is sorted in place for its last level; past it, an unclassified player moves on.
    EXPECT_EQ(Rate().rateConfigMgr.GetMaxFixedLevel(), 10);
    EXPECT_EQ(Rate().rateConfigMgr.FixedLevelList(), (std::vector<int32_t>{5, 10}));
    Rate().rateDataCtrl->saveData = {};
    // Level 10 is the last fixed level and not past it, so the class stays 0; 11 moves the player
    // to class 2 with base 10.
    link_->played = 10;
    Rate().CheckUpdateRateData();
    EXPECT_EQ(Rate().rateDataCtrl->StepClass(), 0);
    link_->played = 11;
    Rate().CheckUpdateRateData();
    EXPECT_EQ(Rate().rateDataCtrl->StepClass(), 2);
    EXPECT_EQ(Rate().rateDataCtrl->BaseLevel(), 10);
}

TEST_F(RateMgrTest, AnEmptyFixedListEndsAtAHundred) {
    Rate().rateConfigMgr.LoadConfigText(R"({"FixedLevelList":[]})");
    EXPECT_EQ(Rate().rateConfigMgr.GetMaxFixedLevel(), 100);
    // The fallback acts like a last fixed level: 100 played keeps class 0, and 101 moves on with
    // base 100.
    link_->played = 100;
    Rate().CheckUpdateRateData();
    EXPECT_EQ(Rate().rateDataCtrl->StepClass(), 0);
    link_->played = 101;
    Rate().CheckUpdateRateData();
    EXPECT_EQ(Rate().rateDataCtrl->BaseLevel(), 100);
}

TEST_F(RateMgrTest, AnUnreadableRecordStartsAgainAtClassZero) {
    // An empty text, a text that is not JSON, and valid JSON that is an array instead of an
    // object.
    for (const char* record : {"", "not json", "[3]"}) {
        SCOPED_TRACE(record);
        // The stored text is replaced between Stop and Start, so the newly created controller is
        // the one that loads it.
        Stop();
        PrefsUtil::SetString(SaveKeys::RATE_MODEL_DATA_KEY, record);
        PrefsUtil::Save();
        engine::PrefsTestFolder::Restart();
        Start();
        EXPECT_EQ(Rate().rateDataCtrl->StepClass(), 0);
        EXPECT_EQ(Rate().rateDataCtrl->BaseLevel(), -1);
        // The defaults are marked for saving, so they can replace the unreadable text.
        EXPECT_TRUE(Rate().rateDataCtrl->IsNeedSave);
    }
}

TEST_F(RateMgrTest, SettersMarkTheRecordOnlyWhenTheValueChanges) {
    RateDataCtrl& data = *Rate().rateDataCtrl;
    // Falling back to the default record sets this flag, so it is cleared before the setters are
    // tried.
    data.IsNeedSave = false;
    // 0 and -1 are the values a default record already holds, so neither call is a change.
    data.SetStepClass(0);
    data.SetBaseLevel(-1);
    EXPECT_FALSE(data.IsNeedSave);
    data.SetBaseLevel(3);
    EXPECT_TRUE(data.IsNeedSave);
}

TEST_F(RateMgrTest, AnUnreadableConfigurationIsAnErrorLineAndKeepsTheOneRead) {
    // The second text lacks its closing brace, so it fails as JSON before its field is of
    // interest.
    for (const char* text : {"", "{\"FixedLevelList\":7"}) {
        // A new capture for each text keeps the count at one error line per failed load.
        testsupport::LogCapture log;
        Rate().rateConfigMgr.LoadConfigText(text);
        EXPECT_EQ(log.CountContaining("[Rate]: RateConfig does not read"), 1) << text;
        EXPECT_EQ(Rate().rateConfigMgr.FixedLevelList(), (std::vector<int32_t>{5, 12, 25})) << text;
    }
}

} // namespace
} // namespace game
