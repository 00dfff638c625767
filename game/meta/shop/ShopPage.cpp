/*
 * Sets up the shop's rows once when the page awakes and refreshes labels and titles on each
 * showing. Purchases come back as an event from ShopMgr rather than from the rows; the handler
 * removes a bought starter row and clears purchaseNothing. Closing the page reads that flag to
 * decide whether to offer free coins.
 */
#include "game/meta/shop/ShopPage.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void ShopPage::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    ShopMgr& shop = ShopMgr::Instance();
    // A starter bought earlier loses its row before it is ever filled; one bought while the page
    // lives is removed in OnPurchaseSuccess.
    if (shop.HasPurchaseStarterBundle()) {
        DestroyStarterRow();
    } else if (m_CoinBundleItem) {
        m_CoinBundleItem->Initialize();
    }
    for (const engine::Ref<ShopBundleItem>& row : m_NutBundleItemList)
        if (row) row->Initialize();
    for (const engine::Ref<ShopCommonItem>& row : m_CommonItemList)
        if (row) row->Initialize();
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&ShopPage::OnCloseClick>(this));
    // Registered until UIDestroy, not just while shown, so a purchase is noticed even if another
    // view covers the page.
    GameEventHub::Instance().Register(GameEvent::OnProductPurchaseSuccessed,
                                      engine::Action<std::string>::Bind<&ShopPage::OnPurchaseSuccess>(this), 0);
    registered_ = true;
}

void ShopPage::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    // Each showing starts a new count, so a purchase from an earlier visit does not hold back the
    // free-coin offer.
    purchaseNothing = true;
    if (m_GoldCoinLab) m_GoldCoinLab->UpdateAssetText();
    if (m_BuildingCoinLab) m_BuildingCoinLab->UpdateAssetText();
    for (const engine::Ref<ShopGroupItem>& group : m_GroupItemList)
        if (group) group->AdjustTitleBg();
}

void ShopPage::UIDestroy() {
    // A page destroyed without having been awakened has nothing to unregister.
    if (registered_)
        GameEventHub::Instance().UnRegister(GameEvent::OnProductPurchaseSuccessed,
                                            engine::Action<std::string>::Bind<&ShopPage::OnPurchaseSuccess>(this));
    registered_ = false;
    UIBase::UIDestroy();
}

// Destroys the row's whole game object and clears the reference, so a second call finds nothing to
// do.
void ShopPage::DestroyStarterRow() {
    if (m_CoinBundleItem) engine::Destroy(m_CoinBundleItem->gameObject());
    m_CoinBundleItem = nullptr;
}

void ShopPage::OnPurchaseSuccess(std::string InProductId) {
    // Ad removal leaves purchaseNothing as it was, so a player who bought only that can still get
    // the free-coin offer.
    if (InProductId == ProductIds::RemoveAds) return;
    if (InProductId == ProductIds::StarterBundle) DestroyStarterRow();
    purchaseNothing = false;
}

void ShopPage::OnCloseClick() {
    UIManager* ui = UIManager::Instance();
    ui->Close(this);
    // Opened after the page's own close was requested, and only if a video is ready and nothing
    // was bought: after buying undos, the page just closes.
    if (engine::Seam<AdPolicyPort>::Get().HasVideo() && purchaseNothing) ui->Open(UIView::FreeCoinPop, UIView::None, {}, true);
}

void ShopPage::RegisterType() {
    auto b = engine::TypeRegistry::Register<ShopPage>("ShopPage");
    UIBase::RegisterFields(b);
    b.Reference("m_CoinBundleItem", &ShopPage::m_CoinBundleItem)
        .ReferenceList("m_NutBundleItemList", &ShopPage::m_NutBundleItemList)
        .ReferenceList("m_CommonItemList", &ShopPage::m_CommonItemList)
        .ReferenceList("m_GroupItemList", &ShopPage::m_GroupItemList)
        .Reference("m_CloseBtn", &ShopPage::m_CloseBtn)
        .Reference("m_GoldCoinLab", &ShopPage::m_GoldCoinLab)
        .Reference("m_BuildingCoinLab", &ShopPage::m_BuildingCoinLab);
}

} // namespace game
