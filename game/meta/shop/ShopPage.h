// The shop page: the starter bundle (offered until it is bought), the other bundles, the
// single-goods cards, the gold and building-coin labels. Leaving it without a purchase while a
// rewarded video is ready offers free coins instead.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/shop/ShopItems.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class ShopPage : public UIBase {
public:
    engine::Ref<ShopBundleItem> m_CoinBundleItem;
    std::vector<engine::Ref<ShopBundleItem>> m_NutBundleItemList;
    std::vector<engine::Ref<ShopCommonItem>> m_CommonItemList;
    std::vector<engine::Ref<ShopGroupItem>> m_GroupItemList;
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<AssetLabCtr> m_GoldCoinLab;
    engine::Ref<AssetLabCtr> m_BuildingCoinLab;

    // Nothing but ad removal was bought since the page last showed.
    bool purchaseNothing = true;

    void OnPurchaseSuccess(std::string InProductId);
    void OnCloseClick();

    const char* TypeName() const override { return "ShopPage"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDestroy() override;

private:
    void DestroyStarterRow();
    bool registered_ = false;
};

} // namespace game
