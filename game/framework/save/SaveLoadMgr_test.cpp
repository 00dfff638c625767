/*
 * Runs SaveLoadMgr inside an engine::Player whose time moves only by Step, with CounterCtrl as a
 * controller whose record and failures each test sets. Make creates a controller, which registers
 * it and loads its stored record. Stored shows what the store holds now, flushed or not. StopApp
 * followed by StartApp plays a killed and relaunched process, so what Stored or a new Make shows
 * after that had really reached the disk.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/save/BaseSaveCtrl.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/util/JsonRecord.h"
#include "game/framework/util/JsonUtil.h"

namespace game {

// The fields are written to JSON in this order, and the exact texts expected below, such as
// {"count":1,"note":""}, depend on it.
struct SaveLoadMgrTestRecord {
    int32_t count = 0;
    std::string note;
};
JSONUTIL_RECORD_FIELDS(SaveLoadMgrTestRecord, count, note)

namespace {

// A controller with a JSON record; an empty or unreadable record gives the default and, when
// asked, marks it to be written.
class CounterCtrl : public BaseSaveCtrl {
public:
    explicit CounterCtrl(std::string key, bool writeDefault = false)
        : key_(std::move(key)), writeDefault_(writeDefault) {}
    std::string SaveContentKey() const override { return key_; }
    std::string GetSaveProfile() override {
        // The two ways a record cannot be made, an exception and an empty text. WriteController
        // has to treat both as no content.
        if (failProfile) throw std::runtime_error("cannot make the record");
        if (emptyProfile) return {};
        return JsonUtil::SerializeObject(record);
    }
    void LoadProfile(std::string_view text) override {
        ++loads;
        lastLoaded = std::string(text);
        // The empty text means no record and is kept from the parser. Text that does not parse
        // ends in the same default.
        auto parsed = text.empty() ? std::nullopt : JsonUtil::DeserializeObject<SaveLoadMgrTestRecord>(text);
        record = parsed.value_or(SaveLoadMgrTestRecord{});
        if (!parsed && writeDefault_) IsNeedSave = true;
    }
    void Change(int32_t count) {
        record.count = count;
        IsNeedSave = true;
    }

    SaveLoadMgrTestRecord record;
    int loads = 0;
    std::string lastLoaded;
    bool failProfile = false;
    bool emptyProfile = false;

private:
    std::string key_;
    bool writeDefault_;
};

// What the store holds for a key, unscrambled; "-" when nothing.
std::string Stored(const char* key) {
    // HasKey is asked first because GetString alone gives the empty text for an absent key, an
    // empty value and a damaged one alike.
    return PrefsUtil::HasKey(key) ? PrefsUtil::GetString(key, "") : "-";
}

class SaveLoadMgrTest : public ::testing::Test {
protected:
    SaveLoadMgrTest() { StartApp(); }
    ~SaveLoadMgrTest() override { StopApp(); }

    void StartApp() {
        // Has to come before Initialize, which registers its pause and quit handlers with the hub;
        // a reset after it would drop them.
        engine::Seam<AppEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        // Lets one Step of 59 or 60 seconds count in full. A lower cap would shorten the frame,
        // and the 60 s check would not come due when the tests expect it.
        engine::Time::SetMaximumDeltaTime(100.0f);
        SaveLoadMgr::Instance()->Initialize();
    }
    // The end of a run without any save: the process is gone, only what reached the disk stays.
    void StopApp() {
        // The controllers go while the SaveLoadMgr still exists, so they can leave its registry.
        // The folder restarts last, when nothing is left that could write to the store.
        controllers_.clear();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
        folder_.Restart();
    }
    // The reference survives later calls, since the vector holds pointers to the controllers, but
    // not StopApp, which destroys them.
    CounterCtrl& Make(const char* key, bool writeDefault = false) {
        controllers_.push_back(BaseSaveCtrl::Create<CounterCtrl>(key, writeDefault));
        return *controllers_.back();
    }
    void Step(double seconds) { player_->Step(seconds); }

    // Declared first, so the store's folder is there before the player and the controllers and
    // outlives them.
    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
    std::vector<std::unique_ptr<CounterCtrl>> controllers_;
};

TEST_F(SaveLoadMgrTest, AControllerGetsItsRecordWhenCreated) {
    CounterCtrl& fresh = Make(SaveKeys::GOLD_MODEL_DATA_KEY, true);
    EXPECT_EQ(fresh.loads, 1);
    EXPECT_EQ(fresh.lastLoaded, "");
    EXPECT_TRUE(fresh.IsNeedSave);
    // The record lacks "note" and still loads, with count 4, and the controller stays clean
    // because nothing has to be rewritten.
    PrefsUtil::SetString(SaveKeys::SHOP_MODEL_DATA_KEY, "{\"count\":4}");
    CounterCtrl& stored = Make(SaveKeys::SHOP_MODEL_DATA_KEY);
    EXPECT_EQ(stored.record.count, 4);
    EXPECT_FALSE(stored.IsNeedSave);
    // A record that cannot be unscrambled comes as the empty text.
    engine::PlayerPrefs::SetString(SaveKeys::RATE_MODEL_DATA_KEY, "garbage!");
    EXPECT_EQ(Make(SaveKeys::RATE_MODEL_DATA_KEY).lastLoaded, "");
}

TEST_F(SaveLoadMgrTest, PeriodicRunWritesDirtyControllersOnePerFrameInRegistrationOrder) {
    CounterCtrl& a = Make("A");
    CounterCtrl& b = Make("B");
    CounterCtrl& c = Make("C");
    CounterCtrl& d = Make("D");
    a.Change(1);
    c.Change(3);
    d.Change(4);
    Step(59.0);
    EXPECT_EQ(Stored("A"), "-");
    Step(1.0); // the check: the run starts and writes the first dirty controller at once
    EXPECT_EQ(Stored("A"), "{\"count\":1,\"note\":\"\"}");
    EXPECT_EQ(Stored("C"), "-");
    b.Change(2);  // the walk has not reached it yet: written in this run
    a.Change(10); // the walk has passed it: written again only as the run ends
    // Each step is one frame and one record. B stands before C in the list, so it is written next
    // although it became dirty only after the run had started.
    Step(0.01);
    EXPECT_EQ(Stored("B"), "{\"count\":2,\"note\":\"\"}");
    EXPECT_EQ(Stored("C"), "-");
    Step(0.01);
    EXPECT_EQ(Stored("C"), "{\"count\":3,\"note\":\"\"}");
    EXPECT_EQ(Stored("D"), "-");
    Step(0.01);
    EXPECT_EQ(Stored("D"), "{\"count\":4,\"note\":\"\"}");
    EXPECT_FALSE(d.IsNeedSave);
    // A is dirty again with 10, but the walk is past it, so the store still holds the 1 from the
    // first frame.
    EXPECT_TRUE(a.IsNeedSave);
    EXPECT_EQ(Stored("A"), "{\"count\":1,\"note\":\"\"}");
    // The walk finds no further entry on this frame. The closing WriteAllDirty writes A with 10,
    // and the flush follows at once.
    Step(0.01);
    EXPECT_FALSE(SaveLoadMgr::Instance()->isPeriodicRunActive());
    EXPECT_FALSE(a.IsNeedSave);
    // The run ends with the store's save, holding every record as it was at that frame: a kill
    // now keeps all of it.
    StopApp();
    StartApp();
    EXPECT_EQ(Stored("A"), "{\"count\":10,\"note\":\"\"}");
    EXPECT_EQ(Stored("B"), "{\"count\":2,\"note\":\"\"}");
    EXPECT_EQ(Stored("C"), "{\"count\":3,\"note\":\"\"}");
    EXPECT_EQ(Stored("D"), "{\"count\":4,\"note\":\"\"}");
}

// Coins spent and the step they paid change together; whichever record saves at once takes the
// other with it, and nothing of either is on disk before that.
TEST_F(SaveLoadMgrTest, ImmediateSaveOfOneRecordWritesEveryDirtyRecordInOneFlush) {
    CounterCtrl& coins = Make("COINS");
    CounterCtrl& island = Make("ISLAND");
    CounterCtrl& clean = Make("CLEAN");
    coins.Change(80);
    island.Change(20);
    // Killed with both records dirty and no save made, so neither key may be there after the
    // relaunch.
    StopApp();
    StartApp();
    EXPECT_EQ(Stored("COINS"), "-");
    CounterCtrl& coins2 = Make("COINS");
    CounterCtrl& island2 = Make("ISLAND");
    coins2.Change(80);
    island2.Change(20);
    // Only the island is asked to save, yet the coins must lose their dirty flag and reach the
    // disk as well.
    island2.ImmediateSave();
    EXPECT_FALSE(coins2.IsNeedSave);
    EXPECT_FALSE(island2.IsNeedSave);
    StopApp();
    StartApp();
    EXPECT_EQ(Stored("COINS"), "{\"count\":80,\"note\":\"\"}");
    EXPECT_EQ(Stored("ISLAND"), "{\"count\":20,\"note\":\"\"}");
    EXPECT_EQ(Stored("CLEAN"), "-") << "a clean record is not written";
    (void)clean;
}

TEST_F(SaveLoadMgrTest, ARunStoppedWithItsHostLetsTheNextCheckStartAnother) {
    CounterCtrl& a = Make("A");
    CounterCtrl& b = Make("B");
    a.Change(1);
    b.Change(2);
    // The check writes A, and the run then waits for the next frame with B still to do.
    Step(60.0);
    ASSERT_EQ(Stored("A"), "{\"count\":1,\"note\":\"\"}");
    ASSERT_TRUE(SaveLoadMgr::Instance()->isPeriodicRunActive());
    // The host goes away for a moment: its routines stop, the run with them.
    SaveLoadMgr::Instance()->SetEnabled(false);
    SaveLoadMgr::Instance()->SetEnabled(true);
    // Destroying the stopped routine destroys its local guard, which lowers the flag. If it stayed
    // up, ForeachSave would return early at every later check.
    EXPECT_FALSE(SaveLoadMgr::Instance()->isPeriodicRunActive());
    // The stopped run does not resume, so B stays unwritten until a new run.
    Step(1.0);
    EXPECT_EQ(Stored("B"), "-");
    a.Change(3);
    // 1 + 59 makes 60 s since the last check, so the timer kept its count while the host was
    // disabled and enabled.
    Step(59.0);
    EXPECT_EQ(Stored("A"), "{\"count\":3,\"note\":\"\"}");
    Step(0.01);
    EXPECT_EQ(Stored("B"), "{\"count\":2,\"note\":\"\"}");
    EXPECT_FALSE(a.IsNeedSave);
    EXPECT_FALSE(b.IsNeedSave);
}

TEST_F(SaveLoadMgrTest, NoDirtyControllerStartsNoRun) {
    Make("A");
    int before = 0;
    // Counts the event raised at the start of a run. It must stay at 0, because ForeachSave looks
    // for a dirty controller before it starts one.
    SaveLoadMgr::Instance()->AddBeforeSaveAll(engine::Action<>([&] { ++before; }));
    Step(60.0);
    EXPECT_FALSE(SaveLoadMgr::Instance()->isPeriodicRunActive());
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(PrefsUtil::HasKey("A"));
}

TEST_F(SaveLoadMgrTest, PauseAndQuitWriteEverythingAndFlush) {
    for (const AppEvent event : {AppEvent::OnAppPause, AppEvent::OnAppQuit}) {
        CounterCtrl& a = Make("A");
        CounterCtrl& b = Make("B");
        CounterCtrl& clean = Make("Clean");
        a.Change(7);
        b.Change(8);
        int before = 0;
        // The action refers to the local counter. StopApp below ends the SaveLoadMgr that holds it
        // before the counter goes out of scope.
        SaveLoadMgr::Instance()->AddBeforeSaveAll(engine::Action<>([&] { ++before; }));
        AppEventHub::Instance().Trigger(event);
        EXPECT_EQ(before, 1);
        EXPECT_FALSE(a.IsNeedSave || b.IsNeedSave || clean.IsNeedSave);
        StopApp(); // a crash right after: the full save reached the disk
        StartApp();
        EXPECT_EQ(Make("A").record.count, 7);
        EXPECT_EQ(Make("B").record.count, 8);
        EXPECT_FALSE(PrefsUtil::HasKey("Clean"));
        // Empties the disk before the next event is tried; otherwise the 7 and 8 saved by the
        // pause round would let the quit round pass without saving anything. The Save is needed
        // because StopApp drops what was not flushed.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        StopApp();
        StartApp();
    }
}

TEST_F(SaveLoadMgrTest, ARestartRestoresEveryController) {
    const char* keys[] = {SaveKeys::PLAYER_ASSET_DATA_KEY,  SaveKeys::GAME_MODEL_DATA_KEY_S,
                          SaveKeys::SETTING_MODEL_DATA_KEY, SaveKeys::ISLAND_MODEL_DATA_KEY,
                          SaveKeys::GOLD_MODEL_DATA_KEY,    SaveKeys::THEME_MODEL_DATA_KEY,
                          SaveKeys::RATE_MODEL_DATA_KEY,    SaveKeys::HOME_GUIDE_MODEL_DATA_KEY,
                          SaveKeys::SHOP_MODEL_DATA_KEY};
    for (int32_t i = 0; i < 9; ++i) {
        CounterCtrl& ctrl = Make(keys[i]);
        // Accented text and a different number in each record, so damage to the encoding or two
        // keys mixed up would show after the restart.
        ctrl.record.note = "\xC3\xA9t\xC3\xA9 " + std::to_string(i);
        ctrl.Change(100 + i);
    }
    AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
    StopApp();
    StartApp();
    for (int32_t i = 0; i < 9; ++i) {
        const CounterCtrl& ctrl = Make(keys[i]);
        EXPECT_EQ(ctrl.record.count, 100 + i) << keys[i];
        EXPECT_EQ(ctrl.record.note, "\xC3\xA9t\xC3\xA9 " + std::to_string(i));
        EXPECT_FALSE(ctrl.IsNeedSave);
    }
    // A controller whose key is already registered replaces the earlier one, so nine entries also
    // prove that the nine keys differ.
    EXPECT_EQ(SaveLoadMgr::Instance()->allSaveInterfaces().size(), 9u);
    // Pins the stored spelling, which differs from the constant's name. Another spelling would no
    // longer find existing records.
    EXPECT_EQ(std::string(SaveKeys::GAME_MODEL_DATA_KEY_S), "GAME_MODEL_DATA_KEY");
}

TEST_F(SaveLoadMgrTest, ImmediateSaveWritesAndFlushesOnlyWhenDirty) {
    CounterCtrl& a = Make("A");
    // Nothing has changed yet, so this must not even create the key.
    a.ImmediateSave();
    EXPECT_FALSE(PrefsUtil::HasKey("A"));
    a.Change(5);
    a.ImmediateSave();
    EXPECT_FALSE(a.IsNeedSave);
    // No pause or quit was triggered, so the 5 can only come from the flush of the immediate save.
    StopApp();
    StartApp();
    EXPECT_EQ(Make("A").record.count, 5);
}

TEST_F(SaveLoadMgrTest, ASecondControllerWithTheSameKeyReplacesTheFirstInItsPlace) {
    CounterCtrl& first = Make("K");
    Make("L");
    first.Change(1);
    // Puts count 1 in the store so that the second controller has a record to load.
    AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
    CounterCtrl& second = Make("K");
    EXPECT_EQ(second.record.count, 1);
    ASSERT_EQ(SaveLoadMgr::Instance()->allSaveInterfaces().size(), 2u);
    EXPECT_EQ(SaveLoadMgr::Instance()->allSaveInterfaces()[0].second, &second);
    // Both are dirty now, but only the second is in the registry. The 99 must not be stored, and
    // the first keeps its dirty flag.
    first.Change(99);
    second.Change(2);
    AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
    EXPECT_EQ(PrefsUtil::GetString("K", ""), "{\"count\":2,\"note\":\"\"}");
    EXPECT_TRUE(first.IsNeedSave);
    // Unregistering by either controller removes the key; a controller that goes away leaves no entry.
    SaveLoadMgr::Instance()->UnregistAutoSave(&first);
    ASSERT_EQ(SaveLoadMgr::Instance()->allSaveInterfaces().size(), 1u);
    EXPECT_EQ(SaveLoadMgr::Instance()->allSaveInterfaces()[0].first, "L");
    // The fixture holds first, L and second in that order, so index 1 destroys L, and its entry
    // has to go with it.
    controllers_.erase(controllers_.begin() + 1);
    EXPECT_TRUE(SaveLoadMgr::Instance()->allSaveInterfaces().empty());
}

TEST_F(SaveLoadMgrTest, ARecordThatCannotBeMadeKeepsTheStoredOneAndStaysDirty) {
    CounterCtrl& ctrl = Make(SaveKeys::THEME_MODEL_DATA_KEY);
    ctrl.Change(3);
    ctrl.ImmediateSave();
    const std::string good = PrefsUtil::GetString(SaveKeys::THEME_MODEL_DATA_KEY, "");
    // The first round makes the profile throw, the second makes it empty.
    for (const bool throws : {true, false}) {
        ctrl.failProfile = throws;
        ctrl.emptyProfile = !throws;
        ctrl.Change(4);
        testsupport::LogCapture log;
        AppEventHub::Instance().Trigger(AppEvent::OnAppQuit);
        ctrl.ImmediateSave();
        Step(60.0);
        Step(0.01); // lets the periodic run end
        EXPECT_EQ(PrefsUtil::GetString(SaveKeys::THEME_MODEL_DATA_KEY, ""), good);
        EXPECT_TRUE(ctrl.IsNeedSave);
        // One line each for the quit save, the immediate save and the periodic run. The last two
        // come upon the controller twice, first in their own pass and again in the closing
        // WriteAllDirty; without the list of failed controllers the count would be 5.
        EXPECT_EQ(log.CountContaining("Error in SaveProfile of THEME_MODEL_DATA_KEY"), 3);
    }
    StopApp();
    StartApp();
    // The stored 3 outlives both rounds of failed attempts to save 4.
    EXPECT_EQ(Make(SaveKeys::THEME_MODEL_DATA_KEY).record.count, 3);
}

TEST_F(SaveLoadMgrTest, TheEnginesPauseAndQuitReportsReachTheFullSave) {
    // Needed here because this test goes through the player's own pause and quit reports, where
    // the others trigger AppEventHub directly.
    GameManager::Instance();
    CounterCtrl& a = Make("A");
    a.Change(1);
    player_->ReportPause(true);
    Step(0.01);
    EXPECT_FALSE(a.IsNeedSave);
    // Made dirty again so that the quit has something of its own to save; the 2 found after the
    // relaunch can only come from it.
    a.Change(2);
    player_->ReportQuit();
    Step(0.01);
    EXPECT_FALSE(a.IsNeedSave);
    StopApp();
    StartApp();
    EXPECT_EQ(Make("A").record.count, 2);
}

} // namespace
} // namespace game
