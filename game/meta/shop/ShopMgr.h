// The shop: the product catalogue, the shop record, the granting of a bought product's goods and
// the removal of optional adverts. The shop screens call the granting; the ad policy, the home page
// and the banner strip ask whether adverts are removed.
#pragma once

#include <memory>
#include <string>

#include "game/framework/core/Singleton.h"
#include "game/meta/shop/ProductConfigMgr.h"
#include "game/meta/shop/ShopSaveCtrl.h"

namespace game {

class ShopMgr : public Singleton<ShopMgr> {
public:
    // Reads the catalogue. Called once by the game initializer.
    void Init();
    bool IsRemoveAd() const { return shopData->RemoveAd(); }
    bool HasPurchaseStarterBundle() const { return shopData->HasPurchaseStarterBundle(); }
    // Null when the catalogue has no such product.
    const ProductConfigItem* TryGetProductItem(const std::string& InproductId) const;

    // Grants a bought product: ad removal, or the product's goods in order (each raising
    // UpdateAssetText) and then OnProductPurchaseSuccessed. An id outside the shop's list, or one
    // the catalogue lacks, grants and raises nothing.
    void PurchaseSuccessAction(const std::string& InProductId);
    // The buy action of the shop's buttons: the granting, then the reward popup for what was
    // granted (none for ad removal).
    void Buy(const std::string& InProductId);
    void DoRemoveADLogic();

    std::unique_ptr<ShopSaveCtrl> shopData;
    ProductConfigMgr productConfigMgr;

private:
    friend class Singleton<ShopMgr>;
    ShopMgr() : shopData(BaseSaveCtrl::Create<ShopSaveCtrl>()) {}
    // A purchase is paid for: what it granted is written at once.
    void SaveGrant();
};

} // namespace game
