/*
 * Turns a product id into goods, flags, saves and events. Buy calls PurchaseSuccessAction and then
 * opens the reward popup; ad removal takes a shorter path through DoRemoveADLogic, which a bundle
 * marked RemoveAD also runs at its end. Listeners are called during the grant, so state is set
 * before the event that announces it.
 */
#include "game/meta/shop/ShopMgr.h"

#include <algorithm>

#include "engine/core/Seam.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/shop/ShopRewardPopUIData.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void ShopMgr::Init() {
    productConfigMgr.Initialize();
}

// The pointer leads into the catalogue's map and holds only until the next Read.
const ProductConfigItem* ShopMgr::TryGetProductItem(const std::string& InproductId) const {
    const auto& dic = productConfigMgr.ProductItemDic();
    const auto it = dic.find(InproductId);
    return it != dic.end() ? &it->second : nullptr;
}

void ShopMgr::PurchaseSuccessAction(const std::string& InProductId) {
    // Handled before the list and catalogue checks, so ad removal works even when the catalogue
    // has no such item.
    if (InProductId == ProductIds::RemoveAds) {
        DoRemoveADLogic();
        return;
    }
    const auto& known = ProductIds::Grantable();
    if (std::find(known.begin(), known.end(), InProductId) == known.end()) return;
    // The starter flag follows the goods: a starter the catalogue lacks is still offered.
    const ProductConfigItem* item = TryGetProductItem(InProductId);
    if (item == nullptr) return;
    if (InProductId == ProductIds::StarterBundle) shopData->SetPurchaseStarterBundle(true);
    PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
    GameEventHub& events = GameEventHub::Instance();
    // A copy: a handler may reread the catalogue.
    const ProductConfigItem granted = *item;
    for (const CustomKeyValuePair& goods : granted.GoodsItemList) {
        const auto type = static_cast<AssetType>(goods.Key);
        assets.AddAsset(type, goods.Value);
        events.Trigger(GameEvent::UpdateAssetText, type);
    }
    // Written before the purchase event, so the goods are already on disk when its handlers run.
    SaveGrant();
    events.Trigger(GameEvent::OnProductPurchaseSuccessed, granted.ProductId);
    if (granted.RemoveAD) DoRemoveADLogic();
}

void ShopMgr::Buy(const std::string& InProductId) {
    PurchaseSuccessAction(InProductId);
    if (InProductId == ProductIds::RemoveAds) return;
    // Looked up after the grant, not before, since a handler may have reread the catalogue
    // meanwhile.
    const ProductConfigItem* item = TryGetProductItem(InProductId);
    if (item == nullptr) return;
    ShopRewardPopUIData data;
    data.RewardType = static_cast<int32_t>(ProductIds::RewardTypeOf(InProductId));
    data.GoodsItemList = item->GoodsItemList;
    UIManager::Instance()->Open(UIView::ShopRewardPop, UIView::None, data, true);
}

void ShopMgr::DoRemoveADLogic() {
    // Set and saved first: a handler of OnAdRemoved that asks IsRemoveAd already gets true.
    shopData->SetRemoveAd(true);
    SaveGrant();
    GameEventHub::Instance().Trigger(GameEvent::OnAdRemoved);
    engine::Seam<AdPolicyPort>::Get().RemoveOptionalAds();
}

void ShopMgr::SaveGrant() {
    // Coins and items live in the asset record, the two flags in the shop record, so a grant needs
    // both written.
    PlayerAssetMgr::Instance().dataCtrl().ImmediateSave();
    shopData->ImmediateSave();
}

} // namespace game
