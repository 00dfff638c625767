/*
 * Checks the asset counts from a new player's defaults through spending, adding, saving and
 * reloading, and then the label that displays them. The fixture can stop and start the app's state
 * within one test, which is how the tests make the manager load a record again. Tests that need a
 * particular stored record write it between StopApp and StartApp, because the record is read when
 * the manager is created. The label test also drives the event that tells labels a count has
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/ui/UIObjects.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

// Each test begins with a started app and ends with a stopped one. The folder is declared before
// the player, so it is destroyed after it.
class PlayerAssetMgrTest : public ::testing::Test {
protected:
    PlayerAssetMgrTest() { StartApp(); }
    ~PlayerAssetMgrTest() override { StopApp(); }

    // The event hub is cleared first and the save loader is initialized before the asset manager
    // is first asked for, since creating the manager also creates its save controller.
    void StartApp() {
        engine::Seam<AppEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        PlayerAssetMgr::Instance().Initialize();
    }
    void StopApp() {
        // Dropping the manager makes the next Instance call build a new one, which loads its
        // counts from the stored record.
        testsupport::Forget<PlayerAssetMgr>();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
        folder_.Restart();
    }
    // The pause event must come before StopApp, which discards both the hub's state and the
    // manager holding the unsaved counts.
    void RestartAfterPause() {
        AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
        StopApp();
        StartApp();
    }
    static PlayerAssetMgr& Assets() { return PlayerAssetMgr::Instance(); }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
};

TEST_F(PlayerAssetMgrTest, NewPlayerHoldsTheDefaultBoosters) {
    EXPECT_EQ(Assets().GetAssetCount(AssetType::Undo), 5);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::ExtraContainer), 2);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::GoldCoin), 0);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::BuildingCoin), 0);
    // Reading made entries, but nothing to write.
    EXPECT_FALSE(Assets().dataCtrl().IsNeedSave);
}

// Undo starts at 5, so spending 5 succeeds and leaves nothing for the next 1. A negative amount is
// refused by both adding and spending, each with one log line, and leaves the 40 building coins
// untouched.
TEST_F(PlayerAssetMgrTest, SpendingAndAddingFollowTheHeldCount) {
    testsupport::LogCapture log;
    EXPECT_TRUE(Assets().UseAsset(AssetType::Undo, 5));
    EXPECT_FALSE(Assets().UseAsset(AssetType::Undo, 1));
    EXPECT_EQ(Assets().GetAssetCount(AssetType::Undo), 0);
    EXPECT_FALSE(Assets().UseAsset(AssetType::GoldCoin, 1)); // no entry yet: made with 0
    Assets().AddAsset(AssetType::BuildingCoin, 40);
    Assets().AddAsset(AssetType::BuildingCoin, -3);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::BuildingCoin), 40);
    EXPECT_FALSE(Assets().UseAsset(AssetType::BuildingCoin, -1));
    EXPECT_EQ(log.CountContaining("[PlayerAsset]: Error In ChangeAssetCount < 0"), 2);
    EXPECT_TRUE(Assets().UseAsset(AssetType::BuildingCoin, 40));
    // The count is 0 by now, but the entry exists, so spending nothing of it is allowed.
    EXPECT_TRUE(Assets().UseAsset(AssetType::BuildingCoin, 0));
}

TEST_F(PlayerAssetMgrTest, SpendingATypeWithNoEntryFailsAndMakesItsZeroEntry) {
    for (const int32_t amount : {0, 1, 7}) {
        // Starts over for each amount. An entry left from the previous round would make the first
        // spend of 0 succeed.
        StopApp();
        StartApp();
        ASSERT_FALSE(Assets().dataCtrl().IsNeedSave);
        EXPECT_FALSE(Assets().UseAsset(AssetType::GoldCoin, amount)) << amount;
        // A missing type is appended, so its new entry is the last one, after the two defaults.
        EXPECT_EQ(Assets().dataCtrl().playerAssetData.back(), std::make_pair(AssetType::GoldCoin, 0)) << amount;
        EXPECT_FALSE(Assets().dataCtrl().IsNeedSave) << amount;
        // Once the entry exists, spending nothing of it succeeds.
        EXPECT_TRUE(Assets().UseAsset(AssetType::GoldCoin, 0)) << amount;
    }
}

TEST_F(PlayerAssetMgrTest, CountsAreSavedInEntryOrderAndRestored) {
    Assets().AddAsset(AssetType::GoldCoin, 100);
    EXPECT_TRUE(Assets().UseAsset(AssetType::ExtraContainer, 1));
    EXPECT_TRUE(Assets().dataCtrl().IsNeedSave);
    // The defaults come first with keys 2 and 3, and gold coins, added later, follow with key 0.
    // The 1 is what remains of the 2 extra containers.
    EXPECT_EQ(Assets().dataCtrl().GetSaveProfile(), "{\"keys\":[2,3,0],\"values\":[5,1,100]}");
    RestartAfterPause();
    EXPECT_EQ(PrefsUtil::GetString(SaveKeys::PLAYER_ASSET_DATA_KEY),
              "{\"keys\":[2,3,0],\"values\":[5,1,100]}");
    EXPECT_EQ(Assets().GetAssetCount(AssetType::GoldCoin), 100);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::ExtraContainer), 1);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::Undo), 5);
}

// The first case drops key 2, which has no value, and the second drops the value 9, which has no
// key. Text that is not a record gives the defaults instead.
TEST_F(PlayerAssetMgrTest, StoredRecordsPairOnlyUpToTheShorterList) {
    const std::vector<std::pair<const char*, std::vector<std::pair<AssetType, int32_t>>>> cases = {
        {"{\"keys\":[0,1,2],\"values\":[7,8]}", {{AssetType::GoldCoin, 7}, {AssetType::BuildingCoin, 8}}},
        {"{\"keys\":[3],\"values\":[4,9]}", {{AssetType::ExtraContainer, 4}}},
        {"not json", {{AssetType::Undo, 5}, {AssetType::ExtraContainer, 2}}},
    };
    for (const auto& [text, expected] : cases) {
        StopApp();
        // Written while no manager exists, so the next StartApp loads this text and no older
        // counts are written over it.
        PrefsUtil::SetString(SaveKeys::PLAYER_ASSET_DATA_KEY, text);
        PrefsUtil::Save();
        engine::PrefsTestFolder::Restart();
        StartApp();
        EXPECT_EQ(Assets().dataCtrl().playerAssetData, expected) << text;
    }
}

// A stored count at the top of its range overflowed with the next win's coins; one below zero
// could never be spent from. The first stops at the top, the second reads as 0 (and is written so).
TEST_F(PlayerAssetMgrTest, StoredCountsAtTheEndsOfTheirRangeNeitherOverflowNorStayNegative) {
    StopApp();
    PrefsUtil::SetString(SaveKeys::PLAYER_ASSET_DATA_KEY, R"({"keys":[1,0],"values":[2147483647,-5]})");
    PrefsUtil::Save();
    engine::PrefsTestFolder::Restart();
    // Capturing starts before StartApp because the error is logged while the record is loaded.
    testsupport::LogCapture log;
    StartApp();
    EXPECT_EQ(Assets().GetAssetCount(AssetType::GoldCoin), 0);
    EXPECT_EQ(log.CountContaining("[PlayerAsset]: PlayerAssetDataCtrl asset 0 count -5 below 0 read as 0"), 1);
    // Correcting -5 to 0 marks the record, so the corrected count replaces the stored one at the
    // next save.
    EXPECT_TRUE(Assets().dataCtrl().IsNeedSave);
    Assets().AddAsset(AssetType::BuildingCoin, 30);
    EXPECT_EQ(Assets().GetAssetCount(AssetType::BuildingCoin), 2147483647);
    EXPECT_TRUE(Assets().UseAsset(AssetType::BuildingCoin, 2147483647));
    EXPECT_EQ(Assets().GetAssetCount(AssetType::BuildingCoin), 0);
}

// The label redraws when the event names its own asset type, and it listens only while enabled.
// Changing a count does not redraw it by itself, so the test raises the event by hand.
TEST_F(PlayerAssetMgrTest, LabelFollowsItsOwnAssetWhileEnabled) {
    engine::Seam<GameEventHub::State>::Reset();
    engine::GameObject* go = engine::UIObjects::Create("CoinLabel");
    auto* text = go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<AssetLabCtr>();
    label->m_AssetType = AssetType::BuildingCoin;
    label->m_CountText = text;
    player_->Step(0.016);
    label->UpdateAssetText();
    EXPECT_EQ(text->text(), "0");

    Assets().AddAsset(AssetType::BuildingCoin, 12);
    Assets().AddAsset(AssetType::GoldCoin, 3);
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
    EXPECT_EQ(text->text(), "0"); // another asset: ignored
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::BuildingCoin);
    EXPECT_EQ(text->text(), "12");
    // A given number is shown as it is, although the held count is still 12.
    label->UpdateAssetText(7);
    EXPECT_EQ(text->text(), "7");

    label->SetEnabled(false);
    // The label is the sole listener here, so the missing key proves that disabling it removed its
    // registration.
    EXPECT_FALSE(GameEventHub::Instance().HasKey(GameEvent::UpdateAssetText));
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::BuildingCoin);
    EXPECT_EQ(text->text(), "7");
    label->SetEnabled(true);
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::BuildingCoin);
    EXPECT_EQ(text->text(), "12");
    auto* button = go->AddComponent<engine::Button>();
    label->m_ClickBtn = button;
    int32_t first = 0;
    int32_t second = 0;
    label->SetClickEvent(engine::Action<>([&] { ++first; }));
    // A second click event replaces the first one instead of being added to it.
    label->SetClickEvent(engine::Action<>([&] { ++second; }));
    button->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The label is enabled again at this point, so destroying it must remove the registration too.
    engine::DestroyImmediate(go);
    EXPECT_FALSE(GameEventHub::Instance().HasKey(GameEvent::UpdateAssetText));
}

} // namespace
} // namespace game
