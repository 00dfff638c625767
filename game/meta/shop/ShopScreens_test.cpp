// The shop page, the reward popup and the remove-ads popup on their shipped templates, over the
// real shop, player assets and store: the rows as the catalogue fills them, the starter row that
// goes with its purchase, the free-coin offer on leaving, and every layout of the reward popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/framework/testing/BindFake.h"
#include "game/meta/shop/RemoveAdPop.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/meta/shop/ShopPage.h"
#include "game/meta/shop/ShopRewardPop.h"
#include "game/meta/testing/WinScreenScene.h"
#include "game/shell/events/ShellPorts.h"

namespace game {
namespace {

// Stands in for the advert service: a test sets ready to decide whether a video can be offered,
// and removed counts the calls to RemoveOptionalAds.
class ReadyVideo : public AdPolicyPort {
public:
    bool ready = false;
    int removed = 0;
    bool HasVideo() const override { return ready; }
    void RemoveOptionalAds() override { ++removed; }
};

class ShopScreensTest : public testsupport::WinScreenScene {
protected:
    void SetUp() override {
        WinScreenScene::SetUp();
        // The fake is bound after the base set-up, and ads_ points at it so that tests can steer
        // it and read it back.
        ads_ = &testsupport::BindFake<AdPolicyPort, ReadyVideo>();
    }
    void TearDown() override {
        engine::Seam<AdPolicyPort>::Reset();
        WinScreenScene::TearDown();
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    static bool Active(const engine::RectTransform* r) { return r->gameObject()->activeSelf(); }
    // Exact comparison of the coordinates works because the popup copies them from the point
    // without any arithmetic.
    static bool At(const engine::RectTransform* icon, const engine::RectTransform* point) {
        return icon->anchoredPosition() == point->anchoredPosition();
    }
    bool Open(UIView view) { return FramesUntil([&] { return ui_->CheckUIExist(view); }); }
    bool Gone(UIView view) { return FramesUntil([&] { return !ui_->CheckUIExist(view); }); }
    // Passes the very struct that the popup casts to, with the layout turned into the integer it
    // stores. The result can be null, so tests assert on it before the first use.
    ShopRewardPop* ShowReward(ShopRewardType type, std::vector<CustomKeyValuePair> goods) {
        ShopRewardPopUIData data{static_cast<int32_t>(type), std::move(goods)};
        ShopRewardPop* pop = OpenAndSettle<ShopRewardPop>(UIView::ShopRewardPop, data);
        return pop;
    }
    // Waits until the popup is gone, so that the next ShowReward is a new show and not a call on
    // one that is still open.
    void CloseReward() {
        ui_->Close(UIView::ShopRewardPop);
        Gone(UIView::ShopRewardPop);
    }

    ReadyVideo* ads_ = nullptr;
};

TEST_F(ShopScreensTest, TheRowsShowTheCatalogueCountsAndPrices) {
    ShopPage* page = OpenAndSettle<ShopPage>(UIView::ShopPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_CoinBundleItem);
    // The starter: 500 gold coins, 5 undos and 3 bolts.
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_CoinOrNutNumText), "500");
    // The escape is the multiplication sign, so the label reads as a times sign followed by 5.
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_UndoNumText), "\u00D75");
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_BoltNumText), "\u00D73");
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_PriceText), "$1.99");
    // The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(page->m_NutBundleItemList.size(), 5u);
    EXPECT_EQ(Text(page->m_NutBundleItemList[0]->m_CoinOrNutNumText), "1000");
    ASSERT_EQ(page->m_CommonItemList.size(), 12u);
    for (const engine::Ref<ShopCommonItem>& card : page->m_CommonItemList) {
        SCOPED_TRACE(card->m_ProductId);
        // Each card is checked against the catalogue entry of its own product id, so this loop
        // holds no counts or prices of its own.
        const ProductConfigItem* item = ShopMgr::Instance().TryGetProductItem(card->m_ProductId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Text(card->m_GoodsNumText), "\u00D7" + std::to_string(item->GoodsItemList.front().Value));
        EXPECT_EQ(Text(card->m_GoodsPriceText), item->ProductPrice);
    }
    EXPECT_EQ(Text(page->m_GoldCoinLab->m_CountText), "0");
}

TEST_F(ShopScreensTest, ARowOfFiveHundredGoldTwoUndosAndOneBolt) {
    // The catalogue is replaced before the page opens, since the rows take their texts from it
    // then. Keys 0, 2 and 3 are gold coins, undos and bolts, which gives "500" and the counts 2
    // and 1 below.
    ShopMgr::Instance().productConfigMgr.Read(R"({"ProductItemList":[{"ProductId":"zindrel_bundle1_starter",
        "ProductPrice":"$3","GoodsItemList":[{"Key":0,"Value":500},{"Key":2,"Value":2},{"Key":3,"Value":1}]}]})");
    // Capturing starts before the page opens, as the rows log their errors while they are being
    // filled.
    testsupport::LogCapture log;
    ShopPage* page = OpenAndSettle<ShopPage>(UIView::ShopPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_CoinOrNutNumText), "500");
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_UndoNumText), "\u00D72");
    EXPECT_EQ(Text(page->m_CoinBundleItem->m_BoltNumText), "\u00D71");
    // The rows this catalogue lacks say so and stay as they are.
    EXPECT_EQ(log.CountContaining("ShopBundleItem Initialize Error:Get ProductConfigItem Failed"), 5);
    // Twelve is the number of cards in the common list, none of which has a product in this
    // one-entry catalogue.
    EXPECT_EQ(log.CountContaining("ShopCommonItem Initialize Error:Get ProductConfigItem Failed"), 12);
}

TEST_F(ShopScreensTest, BuyingTheStarterRemovesItsRowShowsItsRewardAndLeavesNoFreeCoinOffer) {
    // With a video ready the free-coin offer would be possible, so its absence at the end must
    // come from the purchase.
    ads_->ready = true;
    ShopPage* page = OpenAndSettle<ShopPage>(UIView::ShopPage);
    ASSERT_NE(page, nullptr);
    // The reference is taken before the purchase, since afterwards the page may no longer lead to
    // the row. It turns false once the object is destroyed.
    engine::Ref<engine::GameObject> row(page->m_CoinBundleItem->gameObject());
    page->m_CoinBundleItem->OnPurchaseClick();
    Frames(1);
    EXPECT_FALSE(row) << "the starter row goes at once";
    EXPECT_FALSE(page->purchaseNothing);
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin), 500);
    EXPECT_EQ(Text(page->m_GoldCoinLab->m_CountText), "500");
    ShopRewardPop* reward = nullptr;
    // Existing in the cache is not enough: the popup must also have reached Enabled before its
    // icons and texts are read.
    ASSERT_TRUE(FramesUntil([&] {
        reward = dynamic_cast<ShopRewardPop*>(ui_->GetCached(UIView::ShopRewardPop));
        return reward != nullptr && reward->State() == UIState::Enabled;
    }));
    EXPECT_EQ(reward->shopRewardPopUIData->RewardType, static_cast<int32_t>(ShopRewardType::CoinBundle));
    EXPECT_TRUE(Active(reward->m_CoinImgRectTrans.Get()));
    EXPECT_FALSE(Active(reward->m_NutImgRectTrans.Get()));
    EXPECT_EQ(Text(reward->m_CoinItem->m_NumText), "500");
    // Undos are not the leading goods of this layout, so they carry the plus sign that the coins
    // above lack.
    EXPECT_EQ(Text(reward->m_UndoItem->m_NumText), "+5");
    reward->OnContinueClick();
    ASSERT_TRUE(Gone(UIView::ShopRewardPop));
    page->OnCloseClick();
    ASSERT_TRUE(Gone(UIView::ShopPage));
    // Half a second is given for an offer to appear; without the wait, the check below could pass
    // just by running too early.
    Seconds(0.5);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::FreeCoinPop));
}

TEST_F(ShopScreensTest, OpenedAfterTheStarterWasBoughtThePageHasNoStarterRow) {
    // The purchase is applied directly to the shop, with no page open, so the missing row must
    // come from the page's own opening.
    ShopMgr::Instance().PurchaseSuccessAction(ProductIds::StarterBundle);
    ShopPage* page = OpenAndSettle<ShopPage>(UIView::ShopPage);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_CoinBundleItem);
    // The lookup by path shows that the row object itself has left the page, beyond the reference
    // being unset.
    EXPECT_EQ(page->GameObj()->transform()->Find("Panel/Viewport/Content/StarterRow"), nullptr);
}

TEST_F(ShopScreensTest, LeavingWithoutAPurchaseOffersFreeCoinsOnlyWhileAVideoIsReady) {
    // Both cases run in one test on the same shop, so each pass has to leave no popup behind for
    // the next.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        ads_->ready = ready;
        ShopPage* page = OpenAndSettle<ShopPage>(UIView::ShopPage);
        ASSERT_NE(page, nullptr);
        // Ad removal alone is no purchase for this.
        ShopMgr::Instance().Buy(ProductIds::RemoveAds);
        EXPECT_TRUE(page->purchaseNothing);
        EXPECT_FALSE(ui_->CheckUIExist(UIView::ShopRewardPop));
        page->OnCloseClick();
        ASSERT_TRUE(Gone(UIView::ShopPage));
        Seconds(0.5);
        // The expectation is the loop value itself: no offer in the first pass, an offer in the
        // second.
        EXPECT_EQ(ui_->CheckUIExist(UIView::FreeCoinPop), ready);
        ui_->Close(UIView::FreeCoinPop);
        Seconds(0.5);
    }
}

TEST_F(ShopScreensTest, ASingleGoodsRewardShowsOnlyItsIconAtTheCommonPoint) {
    // Key 2 with value 3 means three undos, hence the undo icon and the text "+3" below.
    ShopRewardPop* pop = ShowReward(ShopRewardType::SingleGoods, {{2, 3}});
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(Active(pop->m_UndoImgRectTrans.Get()));
    EXPECT_TRUE(At(pop->m_UndoImgRectTrans.Get(), pop->m_SingleGoodsCommonPos.Get()));
    EXPECT_EQ(Text(pop->m_UndoItem->m_NumText), "+3");
    for (const auto* icon : {pop->m_BoltImgRectTrans.Get(), pop->m_NutImgRectTrans.Get(), pop->m_CoinImgRectTrans.Get(),
                             pop->m_NoAdImgRectTrans.Get()})
        EXPECT_FALSE(Active(icon));
}

// The popup object survives from one show to the next: each layout shows what it places.
TEST_F(ShopScreensTest, EveryShowOfTheRewardPopupShowsTheIconsOfItsLayoutAndNoOthers) {
    // Starting with gold coins switches the coin icon on, so the NutBundle show that follows has
    // to hide it again.
    ShopRewardPop* pop = ShowReward(ShopRewardType::SingleGoods, {{0, 500}});
    ASSERT_NE(pop, nullptr);
    CloseReward();
    pop = ShowReward(ShopRewardType::NutBundle, {{1, 1000}, {2, 5}, {3, 3}});
    EXPECT_TRUE(Active(pop->m_NutImgRectTrans.Get()));
    EXPECT_TRUE(Active(pop->m_UndoImgRectTrans.Get()));
    EXPECT_TRUE(Active(pop->m_BoltImgRectTrans.Get()));
    EXPECT_TRUE(Active(pop->m_NoAdImgRectTrans.Get()));
    EXPECT_FALSE(Active(pop->m_CoinImgRectTrans.Get()));
    EXPECT_TRUE(At(pop->m_NutImgRectTrans.Get(), pop->m_NutBundleNutPos.Get()));
    // Key 1 leads this layout, so its 1000 appears without a plus sign.
    EXPECT_EQ(Text(pop->m_NutItem->m_NumText), "1000");
    CloseReward();
    pop = ShowReward(ShopRewardType::CoinBundle, {{0, 500}, {2, 5}, {3, 3}});
    EXPECT_TRUE(Active(pop->m_CoinImgRectTrans.Get()));
    EXPECT_TRUE(Active(pop->m_UndoImgRectTrans.Get()));
    EXPECT_TRUE(Active(pop->m_BoltImgRectTrans.Get()));
    EXPECT_FALSE(Active(pop->m_NutImgRectTrans.Get()));
    EXPECT_FALSE(Active(pop->m_NoAdImgRectTrans.Get()));
    EXPECT_TRUE(At(pop->m_BoltImgRectTrans.Get(), pop->m_CoinBundleBoltPos.Get()));
    CloseReward();
    // A bad parameter lays out the last good one again, with an error line.
    testsupport::LogCapture log;
    // An int is not the struct the popup casts to, so the cast gives null and the CoinBundle data
    // of the previous show stays in place.
    pop = OpenAndSettle<ShopRewardPop>(UIView::ShopRewardPop, 7);
    EXPECT_EQ(log.CountContaining("ShopRewardPop InParam Data Error"), 1);
    EXPECT_EQ(pop->shopRewardPopUIData->RewardType, static_cast<int32_t>(ShopRewardType::CoinBundle));
    EXPECT_TRUE(Active(pop->m_CoinImgRectTrans.Get()));
}

TEST_F(ShopScreensTest, TheRemoveAdsPopupShowsItsPriceAndClosesWhenAdvertsAreRemoved) {
    RemoveAdPop* pop = OpenAndSettle<RemoveAdPop>(UIView::RemoveAdPop);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Text(pop->m_Text), "$2.99");
    pop->OnYesClick();
    EXPECT_TRUE(ShopMgr::Instance().IsRemoveAd());
    // The shop must pass the removal on to the advert service exactly once.
    EXPECT_EQ(ads_->removed, 1);
    EXPECT_TRUE(Gone(UIView::RemoveAdPop));
    // Removing adverts grants no goods to show, so no reward popup follows.
    EXPECT_FALSE(ui_->CheckUIExist(UIView::ShopRewardPop));
    // Removed some other way while it shows, it closes too.
    pop = OpenAndSettle<RemoveAdPop>(UIView::RemoveAdPop);
    // Calls the shop's removal directly, without the popup's own button, so the popup has to react
    // to the shop.
    ShopMgr::Instance().DoRemoveADLogic();
    EXPECT_TRUE(Gone(UIView::RemoveAdPop));
}

TEST_F(ShopScreensTest, ScreenshotOfTheShopPage) {
    ASSERT_NE(OpenAndSettle<ShopPage>(UIView::ShopPage), nullptr);
    Seconds(0.5);
    ExpectScreenshot("shop_page");
}

TEST_F(ShopScreensTest, ScreenshotOfTheRewardPopup) {
    ASSERT_NE(OpenAndSettle<ShopPage>(UIView::ShopPage), nullptr);
    // Buying through the shop while its page is open brings up the reward popup, so the picture
    // covers a real purchase and not hand-made data.
    ShopMgr::Instance().Buy("zindrel_bundle3_lagoon");
    Seconds(1.0);
    ExpectScreenshot("shop_reward_pop");
}

TEST_F(ShopScreensTest, ScreenshotOfTheRemoveAdsPopup) {
    ASSERT_NE(OpenAndSettle<RemoveAdPop>(UIView::RemoveAdPop), nullptr);
    Seconds(0.5);
    ExpectScreenshot("remove_ad_pop");
}

} // namespace
} // namespace game
