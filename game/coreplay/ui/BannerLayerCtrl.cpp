#include "game/coreplay/ui/BannerLayerCtrl.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shell/ads/AdPolicyLink.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void BannerLayerCtrl::Init() {
    if (m_BannerCloseBtn) m_BannerCloseBtn->SetClickEvent(engine::Action<>::Bind<&BannerLayerCtrl::OnClickCloseBanner>(this));
}

void BannerLayerCtrl::OnClickCloseBanner() {
    UIManager::Instance()->Open(UIView::RemoveAdPop, UIView::None, {}, true);
}

void BannerLayerCtrl::RegisterAction() {
    GameEventHub::Instance().Register(GameEvent::OnAdRemoved,
                                      engine::Action<>::Bind<&BannerLayerCtrl::CheckShowBannerLayer>(this), 0);
}

void BannerLayerCtrl::UnRegisterAction() {
    GameEventHub::Instance().UnRegister(GameEvent::OnAdRemoved,
                                        engine::Action<>::Bind<&BannerLayerCtrl::CheckShowBannerLayer>(this));
}

void BannerLayerCtrl::CheckShowBannerLayer() {
    AdPolicyLink& ads = AdPolicyLink::Current();
    if (!ads.CheckCanShowBAD()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (m_BannerLayerRectTrans)
        m_BannerLayerRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                          ads.GetBannerHeight() + BANNER_MARGIN_F);
}

void BannerLayerCtrl::RegisterType() {
    engine::TypeRegistry::Register<BannerLayerCtrl>("BannerLayerCtrl")
        .Reference("m_BannerLayerRectTrans", &BannerLayerCtrl::m_BannerLayerRectTrans)
        .Reference("m_BannerCloseBtn", &BannerLayerCtrl::m_BannerCloseBtn);
}

} // namespace game
