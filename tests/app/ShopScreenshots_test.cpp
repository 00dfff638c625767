// The shop, theme and gold box screens drawn by the running game on the software rasteriser, in
// English, Arabic and Japanese, against the pictures in testdata/.
#include <string>

#include <gtest/gtest.h>

#include "tests/app/ScreenshotGameTest.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

class ShopScreenshots : public testsupport::ScreenshotGameTest, public ::testing::WithParamInterface<const char*> {
protected:
    void Shot(const std::string& name) { ScreenshotGameTest::Shot(name + "_" + GetParam()); }
    // The shop's screens slide in for longer than the launch screens.
    void Open(UIView view, UIParam param = {}) { ScreenshotGameTest::Open(view, std::move(param), 40); }
};

TEST_P(ShopScreenshots, EachScreen) {
    options_.lang = GetParam();
    ASSERT_TRUE(StartPastWelcome());
    PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, 650);
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
    Open(UIView::ShopPage);
    Shot("shop_page");
    ShopMgr::Instance().Buy("zindrel_bundle3_lagoon");
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::ShopRewardPop); }));
    Frames(40);
    Shot("shop_reward");
    Close(UIView::ShopRewardPop);
    Close(UIView::ShopPage);
    Open(UIView::RemoveAdPop);
    Shot("shop_remove_ads");
    Close(UIView::RemoveAdPop);
    Open(UIView::FreeCoinPop);
    Shot("shop_free_coins");
    Close(UIView::FreeCoinPop);
    Open(UIView::GoldBoxPop, false);
    Shot("shop_gold_box");
    Close(UIView::GoldBoxPop);
    Open(UIView::ThemePage);
    Shot("shop_theme_page");
    Close(UIView::ThemePage);
    Open(UIView::ThemePop, int32_t{30027});
    Shot("shop_theme_pop");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreenshots, ::testing::Values("en", "ar", "ja"));

} // namespace
} // namespace game
