/*
 * Runs the gold box through wins, restarts and damaged records, checking coins, stored progress
 * and the values kept for display. Each test gets a fresh preferences folder and newly made
 * managers, and a restart drops the managers and reads the store again. Wins are replayed through
 * the same two manager calls, in the order the payout depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/reward/GoldProgressMgr.h"

namespace game {
namespace {

// The gold box on the real store: started as the launcher starts it, won into in the order of the
// win record, and restarted after a pause (everything written) or a kill.
class GoldProgressMgrTest : public ::testing::Test {
protected:
    // Stop comes first so that managers left by an earlier test do not carry their counts into
    // this one.
    GoldProgressMgrTest() {
        Stop();
        Start();
    }
    ~GoldProgressMgrTest() override { Stop(); }

    void Start(bool initialize = true) {
        engine::Seam<AppEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        // The save manager is set up before the gold box is first used here. With initialize
        // false, UILevelsToObtainGold stays 0, as only the constructor's part has run.
        SaveLoadMgr::Instance()->Initialize();
        if (initialize) Gold().Initialize();
    }
    void Stop() {
        testsupport::Forget<GoldProgressMgr>();
        testsupport::Forget<PlayerAssetMgr>();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    void RestartAfterPause() {
        // The pause has the changed data written while the managers still exist; after Stop there
        // would be nothing left to write from.
        AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
        Stop();
        engine::PrefsTestFolder::Restart();
        Start();
    }
    // The stored record before the game starts, as a previous run left it.
    void StartWithRecord(const std::string& record, bool initialize = true) {
        Stop();
        PrefsUtil::SetString(SaveKeys::GOLD_MODEL_DATA_KEY, record);
        // The text is saved before the folder restarts, so the new managers find it as stored
        // data.
        PrefsUtil::Save();
        engine::PrefsTestFolder::Restart();
        Start(initialize);
    }
    // The gold box's steps of a win, in the win record's order.
    static void Win() {
        // The check looks one step ahead, so it must see the progress before this win is counted.
        Gold().CheckAddGoldAsset();
        Gold().AddGoldProgress();
    }
    static GoldProgressMgr& Gold() { return GoldProgressMgr::Instance(); }
    static int32_t Coins() { return PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin); }
    // Reads the store and not the manager, so it shows progress only once that has been written.
    static std::string Stored() { return PrefsUtil::GetString(SaveKeys::GOLD_MODEL_DATA_KEY); }

    // Declared before player_, so the folder is there before the constructor body starts the game
    // and is destroyed after the player.
    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
};

// The sixth win is where displayed and stored values part: the display keeps 6 of 6 for the win
// popup, while the stored progress is already 0 and the box count 1. The next size is 6 as well,
// from the second entry of the list.
TEST_F(GoldProgressMgrTest, TheFirstBoxFillsOnTheSixthWinAndPaysItsCoinsThen) {
    EXPECT_EQ(Gold().UILevelsToObtainGold, 6);
    EXPECT_EQ(Gold().UIGoldProgress, 0);
    for (int32_t win = 1; win <= 5; ++win) {
        Win();
        EXPECT_EQ(Gold().UIGoldProgress, win);
        EXPECT_EQ(Gold().UILevelsToObtainGold, 6);
        EXPECT_EQ(Coins(), 0) << win;
    }
    EXPECT_TRUE(Gold().ProgressWillFinish());
    Win();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Gold().UIGoldProgress, 6);
    EXPECT_EQ(Gold().UILevelsToObtainGold, 6);
    EXPECT_EQ(Gold().GetGoldProgress(), 0);
    EXPECT_EQ(Gold().goldProgressData->ObtainedTimes(), 1);
    EXPECT_EQ(Gold().LevelsToObtainGold(), 6);
    RestartAfterPause();
    EXPECT_EQ(Stored(), R"({"GoldProgress":0,"ObtainedTimes":1})");
    // After the restart the display size comes from Initialize, which works it out from the stored
    // count of 1.
    EXPECT_EQ(Gold().UILevelsToObtainGold, 6);
}

TEST_F(GoldProgressMgrTest, BoxesFillAtTheirWinsAndStayAtTwelveAfterTheFourth) {
    std::vector<int32_t> filledAt;
    for (int32_t win = 1; win <= 66; ++win) {
        const int32_t before = Coins();
        Win();
        if (Coins() == before + 100) filledAt.push_back(win);
        // A box only ever pays on the win that fills it, and shows it full.
        EXPECT_EQ(Coins() > before, Gold().UIGoldProgress == Gold().UILevelsToObtainGold) << win;
    }
    // Running sums of the sizes 6, 6, 9, 9, 12, 12, 12, so the last of the 66 wins fills the
    // seventh box and the coins come to 7 * 100.
    EXPECT_EQ(filledAt, (std::vector<int32_t>{6, 12, 21, 30, 42, 54, 66}));
    EXPECT_EQ(Gold().LevelsToObtainGold(), 12);
    EXPECT_EQ(Coins(), 700);
}

// Two filled boxes select the third size, 9, so a stored progress of 8 is one win short. That win
// pays, and the fourth size is 9 too.
TEST_F(GoldProgressMgrTest, AStoredRecordGoesOnFromItsBox) {
    StartWithRecord(R"({"GoldProgress":8,"ObtainedTimes":2})");
    EXPECT_EQ(Gold().UILevelsToObtainGold, 9);
    Win();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Gold().UIGoldProgress, 9);
    EXPECT_EQ(Gold().UILevelsToObtainGold, 9);
    EXPECT_EQ(Gold().LevelsToObtainGold(), 9);
    RestartAfterPause();
    EXPECT_EQ(Stored(), R"({"GoldProgress":0,"ObtainedTimes":3})");
}

// Text that cannot be read loses both counts, while a negative count is set to 0 alone and the
// other kept: -3 with one filled box still gives size 6 from the second entry. The last case is
// valid and past the list, so it gets size 12 and is not marked for saving.
TEST_F(GoldProgressMgrTest, BadStoredRecordsStartFromANewBoxOrAreReadBackToZero) {
    struct Case {
        const char* record;
        int32_t progress;
        int32_t times;
        int32_t boxSize;
        const char* error; // the error line, when the record had to be mended
        bool rewritten;
    };
    const std::vector<Case> cases = {
        {"", 0, 0, 6, nullptr, true},
        {"not json", 0, 0, 6, nullptr, true},
        {R"({"GoldProgress":-3,"ObtainedTimes":1})", 0, 1, 6, "GoldProgress -3 below 0 read as 0", true},
        {R"({"GoldProgress":2,"ObtainedTimes":-5})", 2, 0, 6, "ObtainedTimes -5 below 0 read as 0", true},
        {R"({"GoldProgress":4,"ObtainedTimes":7})", 4, 7, 12, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        testsupport::LogCapture log;
        StartWithRecord(c.record);
        EXPECT_EQ(Gold().GetGoldProgress(), c.progress);
        EXPECT_EQ(Gold().goldProgressData->ObtainedTimes(), c.times);
        EXPECT_EQ(Gold().LevelsToObtainGold(), c.boxSize);
        // Checked before the win below, which marks the data for saving in every case.
        EXPECT_EQ(Gold().goldProgressData->IsNeedSave, c.rewritten);
        if (c.error != nullptr) {
            EXPECT_EQ(log.CountContaining(std::string("[Coreplay]: GoldProgressData ") + c.error), 1);
        } else {
            EXPECT_EQ(log.CountContaining("GoldProgressData"), 0);
        }
        // A mended record advances like any other.
        Win();
        // None of the cases is one win short of a full box (the closest is 2 of 6), so the stored
        // progress rises by one without wrapping and equals the displayed one.
        EXPECT_EQ(Gold().UIGoldProgress, c.progress + 1);
        EXPECT_EQ(Gold().GetGoldProgress(), c.progress + 1);
    }
}

TEST_F(GoldProgressMgrTest, TheBoxSizeIsKnownBeforeAnyWriteAndNegativeWritesAreIgnored) {
    // No Initialize: the progress is written as soon as the manager exists.
    StartWithRecord(R"({"GoldProgress":5,"ObtainedTimes":0})", false);
    EXPECT_EQ(Gold().LevelsToObtainGold(), 6);
    // Progress 5 plus 1 meets the size of 6 set in the constructor, so the box wraps and is
    // counted although Initialize has not run.
    Gold().goldProgressData->AddProgress();
    EXPECT_EQ(Gold().GetGoldProgress(), 0);
    EXPECT_EQ(Gold().goldProgressData->ObtainedTimes(), 1);
    // The step above set the flag, so it is cleared to show that the ignored write does not set it
    // again.
    Gold().goldProgressData->IsNeedSave = false;
    Gold().goldProgressData->SetGoldProgress(-1);
    EXPECT_EQ(Gold().GetGoldProgress(), 0);
    EXPECT_FALSE(Gold().goldProgressData->IsNeedSave);
}

// The factor multiplies the 100 coins of one box, and the box's own progress plays no part.
TEST_F(GoldProgressMgrTest, TheCoinsOfAFullBoxCanBeMultiplied) {
    Gold().AddMultipleGoldAsset(3);
    EXPECT_EQ(Coins(), 300);
}

} // namespace
} // namespace game
