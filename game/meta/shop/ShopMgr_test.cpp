// The shop on the real store and the shipped catalogue: what each product grants and raises, the
// starter flag and ad removal, a catalogue that lacks or repeats a product, and the shop record
// across a restart and a kill.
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
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

// The ad policy's side of ad removal, counted.
class RecordingAdPolicy : public AdPolicyPort {
public:
    // Counts calls instead of keeping a flag, so a test can tell one removal from two.
    int removed = 0;
    void RemoveOptionalAds() override { ++removed; }
};

// A catalogue with the starter bundle (ads removed too), one bundle whose goods repeat a type,
// and a single-goods product; remove-ads is not needed in it.
constexpr const char* kCatalogue = R"({"ProductItemList":[
 {"ProductId":"zindrel_bundle1_starter","ProductPrice":"$1.99",
  "GoodsItemList":[{"Key":0,"Value":500},{"Key":2,"Value":2},{"Key":3,"Value":1}],"RemoveAD":true},
 {"ProductId":"zindrel_bundle2_shore","ProductPrice":"$4.99",
  "GoodsItemList":[{"Key":1,"Value":300},{"Key":1,"Value":200}],"RemoveAD":false},
 {"ProductId":"zindrel_undo_1","ProductPrice":"$0.99","GoodsItemList":[{"Key":2,"Value":3}],"RemoveAD":false}]})";

// Runs each test on fresh singletons, a fresh preferences folder and the shipped catalogue. Start
// and Stop stand for the life of one process, so a test can end it and begin another on the same
// stored data. Tests that need known numbers replace the catalogue with Read after Start.
class ShopMgrTest : public ::testing::Test {
protected:
    ShopMgrTest() {
        // Stop comes first to drop singletons an earlier test in the same binary may have left
        // behind.
        Stop();
        Start();
        ads_ = &testsupport::BindFake<AdPolicyPort, RecordingAdPolicy>();
    }
    ~ShopMgrTest() override {
        engine::Seam<AdPolicyPort>::Reset();
        Stop();
    }

    // The order matters: both hubs are emptied, the player and the save system come up, and the
    // shop then reads its catalogue. The recording handlers are registered on every Start because
    // resetting the hub's state drops the previous ones.
    void Start() {
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        Shop().Init();
        GameEventHub& hub = GameEventHub::Instance();
        hub.Register(GameEvent::UpdateAssetText, engine::Action<AssetType>([this](AssetType t) { updates_.push_back(t); }));
        hub.Register(GameEvent::OnProductPurchaseSuccessed,
                     engine::Action<std::string>([this](std::string id) { purchases_.push_back(id); }));
        hub.Register(GameEvent::OnAdRemoved, engine::Action<>([this] { ++adRemoved_; }));
    }
    // Ends the process without raising OnAppPause, so nothing here asks for the pause-time save.
    // The recorded events are cleared too, and what a test sees after a restart comes from the new
    // run alone. The ad policy fake is not touched and keeps its count.
    void Stop() {
        testsupport::Forget<ShopMgr>();
        testsupport::Forget<PlayerAssetMgr>();
        player_.reset();
        engine::Seam<GameEventHub::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
        updates_.clear();
        purchases_.clear();
        adRemoved_ = 0;
    }
    // The process ends without its pause-time save, and a new one starts on what reached the disk.
    void RestartAfterKill() {
        Stop();
        // Must sit between Stop and Start: the old singletons are gone by then, and the new ones
        // load what this leaves in the store.
        engine::PrefsTestFolder::Restart();
        Start();
    }
    // Fetched on each call, as Stop forgets the instance and a kept reference would not survive a
    // restart.
    static ShopMgr& Shop() { return ShopMgr::Instance(); }
    static int32_t Count(AssetType t) { return PlayerAssetMgr::Instance().GetAssetCount(t); }

    // The folder and the bundles are declared first, so they exist before the constructor body
    // calls Start and outlast the Stop in the destructor.
    engine::PrefsTestFolder folder_;
    testsupport::LocalizationTestBundles bundles_;
    std::unique_ptr<engine::Player> player_;
    // Not owned here; it points at the fake bound to the AdPolicyPort seam and is valid until the
    // destructor resets that seam.
    RecordingAdPolicy* ads_ = nullptr;
    std::vector<AssetType> updates_;
    std::vector<std::string> purchases_;
    int adRemoved_ = 0;
};

TEST_F(ShopMgrTest, TheShippedCatalogueHasEveryProductWithItsPriceAndGoods) {
    // The one extra product is ad removal, which is not in Grantable because it has its own path
    // in PurchaseSuccessAction.
    ASSERT_EQ(Shop().productConfigMgr.ProductItemDic().size(), ProductIds::Grantable().size() + 1);
    const ProductConfigItem* removeAds = Shop().TryGetProductItem(ProductIds::RemoveAds);
    ASSERT_NE(removeAds, nullptr);
    EXPECT_TRUE(removeAds->GoodsItemList.empty());
    EXPECT_TRUE(removeAds->RemoveAD);
    for (const std::string& id : ProductIds::Grantable()) {
        SCOPED_TRACE(id);
        const ProductConfigItem* item = Shop().TryGetProductItem(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ProductId, id);
        EXPECT_FALSE(item->ProductPrice.empty());
        ASSERT_FALSE(item->GoodsItemList.empty());
        for (const CustomKeyValuePair& goods : item->GoodsItemList) {
            // Keys 0 to 3 are gold coins, building coins, undos and extra containers, the types
            // the shop rows can label.
            EXPECT_GE(goods.Key, 0);
            EXPECT_LE(goods.Key, 3);
            EXPECT_GT(goods.Value, 0);
        }
    }
    // The starter pays gold coins, the other bundles building coins, each with undos and bolts.
    EXPECT_EQ(Shop().TryGetProductItem(ProductIds::StarterBundle)->GoodsItemList.front().Key, 0);
    for (const std::string& id : ProductIds::NutBundles())
        EXPECT_EQ(Shop().TryGetProductItem(id)->GoodsItemList.front().Key, 1) << id;
    EXPECT_EQ(Shop().TryGetProductItem("zindrel_nothing"), nullptr);
}

TEST_F(ShopMgrTest, TheStarterBundleGrantsItsGoodsInOrderSetsItsFlagAndRemovesAdverts) {
    Shop().productConfigMgr.Read(kCatalogue);
    EXPECT_FALSE(Shop().HasPurchaseStarterBundle());
    Shop().PurchaseSuccessAction(ProductIds::StarterBundle);
    EXPECT_TRUE(Shop().HasPurchaseStarterBundle());
    EXPECT_EQ(Count(AssetType::GoldCoin), 500);
    // A new player already holds 5 undos and 2 extra containers, so the bundle's 2 and 1 bring
    // them to 7 and 3, while gold starts at 0.
    EXPECT_EQ(Count(AssetType::Undo), 5 + 2);
    EXPECT_EQ(Count(AssetType::ExtraContainer), 2 + 1);
    EXPECT_EQ(updates_, (std::vector<AssetType>{AssetType::GoldCoin, AssetType::Undo, AssetType::ExtraContainer}));
    EXPECT_EQ(purchases_, (std::vector<std::string>{ProductIds::StarterBundle}));
    // The bundle's RemoveAD flag runs DoRemoveADLogic once after the goods, which raises the event
    // and calls the ad policy one time each.
    EXPECT_EQ(adRemoved_, 1);
    EXPECT_EQ(ads_->removed, 1);
    EXPECT_TRUE(Shop().IsRemoveAd());
}

TEST_F(ShopMgrTest, AdRemovalRaisesItsEventButNoPurchase) {
    // The shipped catalogue does list this product, yet the ad path returns before any goods are
    // looked at, so both recorded lists stay empty.
    Shop().PurchaseSuccessAction(ProductIds::RemoveAds);
    EXPECT_TRUE(Shop().IsRemoveAd());
    EXPECT_EQ(adRemoved_, 1);
    EXPECT_EQ(ads_->removed, 1);
    EXPECT_TRUE(purchases_.empty());
    EXPECT_TRUE(updates_.empty());
}

TEST_F(ShopMgrTest, GoodsOfOneTypeTwiceAreAddedTwiceWithAnEventEach) {
    Shop().productConfigMgr.Read(kCatalogue);
    Shop().PurchaseSuccessAction("zindrel_bundle2_shore");
    // The entries are not merged: 300 and then 200 are added, giving 500, and each addition raises
    // its own UpdateAssetText. The purchase event still comes once.
    EXPECT_EQ(Count(AssetType::BuildingCoin), 500);
    EXPECT_EQ(updates_, (std::vector<AssetType>{AssetType::BuildingCoin, AssetType::BuildingCoin}));
    EXPECT_EQ(purchases_.size(), 1u);
    EXPECT_EQ(adRemoved_, 0);
    EXPECT_FALSE(Shop().HasPurchaseStarterBundle());
}

TEST_F(ShopMgrTest, AnIdOutsideTheShopOrMissingFromTheCatalogueGrantsNothing) {
    Shop().productConfigMgr.Read(kCatalogue);
    // Neither a product of the shop nor, for the second, in this catalogue.
    for (const char* id : {"zindrel_unknown", "zindrel_coins_1"}) {
        SCOPED_TRACE(id);
        Shop().PurchaseSuccessAction(id);
        // Both ids must leave before the goods loop, either at the list check or at the null item,
        // so no event is raised and gold stays at its starting 0.
        EXPECT_TRUE(updates_.empty());
        EXPECT_TRUE(purchases_.empty());
        EXPECT_EQ(Count(AssetType::GoldCoin), 0);
    }
}

TEST_F(ShopMgrTest, AStarterBundleTheCatalogueLacksLeavesTheStarterOnOffer) {
    Shop().productConfigMgr.Read(R"({"ProductItemList":[]})");
    Shop().PurchaseSuccessAction(ProductIds::StarterBundle);
    // The flag is set only after the item was found. The restart then checks the stored record as
    // well, since a flag saved by mistake would come back as true and take the starter off the
    // page.
    EXPECT_FALSE(Shop().HasPurchaseStarterBundle());
    EXPECT_TRUE(purchases_.empty());
    RestartAfterKill();
    EXPECT_FALSE(Shop().HasPurchaseStarterBundle());
}

TEST_F(ShopMgrTest, ARepeatedProductIdKeepsTheFirstItemWithAnErrorLine) {
    testsupport::LogCapture log;
    Shop().productConfigMgr.Read(R"({"ProductItemList":[
      {"ProductId":"zindrel_undo_1","ProductPrice":"$0.99","GoodsItemList":[{"Key":2,"Value":3}]},
      {"ProductId":"zindrel_undo_1","ProductPrice":"$9.99","GoodsItemList":[{"Key":2,"Value":99}]}]})");
    EXPECT_EQ(log.CountContaining("ProductConfig repeats ProductId zindrel_undo_1: the first is kept"), 1);
    ASSERT_NE(Shop().TryGetProductItem("zindrel_undo_1"), nullptr);
    EXPECT_EQ(Shop().TryGetProductItem("zindrel_undo_1")->ProductPrice, "$0.99");
    Shop().PurchaseSuccessAction("zindrel_undo_1");
    // The price and the grant both come from the first entry: 5 undos plus 3 make 8, not 5 plus
    // 99. The entries also leave out RemoveAD, so the catalogue is read without that field.
    EXPECT_EQ(Count(AssetType::Undo), 5 + 3);
}

TEST_F(ShopMgrTest, AnUnreadableCatalogueLeavesTheShopEmptyWithAnErrorLine) {
    testsupport::LogCapture log;
    // The text is not empty, so it reaches the JSON parser instead of the empty-text shortcut.
    // Start had loaded the shipped catalogue, so an empty map also shows that Read drops the old
    // items before it parses.
    Shop().productConfigMgr.Read("{not json");
    EXPECT_EQ(log.CountContaining("ProductConfig.json is missing or unreadable"), 1);
    EXPECT_TRUE(Shop().productConfigMgr.ProductItemDic().empty());
}

TEST_F(ShopMgrTest, AFreshInstallWritesBothFlagsFalseAtTheFirstSave) {
    // With no stored record the defaults count as unsaved, which makes the first pause write them.
    // The comparison is on the exact text, so field names and their order are part of what is
    // checked.
    EXPECT_TRUE(Shop().shopData->IsNeedSave);
    AppEventHub::Instance().Trigger(AppEvent::OnAppPause);
    EXPECT_EQ(PrefsUtil::GetString(SaveKeys::SHOP_MODEL_DATA_KEY), R"({"RemoveAd":false,"HasPurchaseStarterBundle":false})");
}

TEST_F(ShopMgrTest, AnUnreadableRecordGivesTheDefaults) {
    // The process is stopped before the broken record is stored, so the running shop cannot be the
    // one that supplies the values. Save and Restart then make the next Start read that record
    // from disk.
    Stop();
    PrefsUtil::SetString(SaveKeys::SHOP_MODEL_DATA_KEY, "[broken");
    PrefsUtil::Save();
    engine::PrefsTestFolder::Restart();
    Start();
    EXPECT_FALSE(Shop().IsRemoveAd());
    EXPECT_FALSE(Shop().HasPurchaseStarterBundle());
    // The defaults are marked for saving, so a later save replaces the broken text.
    EXPECT_TRUE(Shop().shopData->IsNeedSave);
}

TEST_F(ShopMgrTest, WhatAPurchaseGrantedSurvivesAKillRightAfterIt) {
    Shop().productConfigMgr.Read(kCatalogue);
    Shop().PurchaseSuccessAction(ProductIds::StarterBundle);
    // No pause event is raised in between, so everything below depends on the immediate saves made
    // during the grant. The restart brings back the shipped catalogue, but the counts come from
    // the asset record: 500 gold and 5 + 2 undos.
    RestartAfterKill();
    EXPECT_TRUE(Shop().HasPurchaseStarterBundle());
    EXPECT_TRUE(Shop().IsRemoveAd());
    EXPECT_EQ(Count(AssetType::GoldCoin), 500);
    EXPECT_EQ(Count(AssetType::Undo), 7);
}

} // namespace
} // namespace game
