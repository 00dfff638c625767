/*
 * Shows or hides the banner strip as the ad policy decides and lifts the content's bottom edge by
 * the strip's height. RegisterAction ties that check to the ads-removed event but does not run it,
 * so the first layout needs a direct call to CheckShowBannerLayer.
 */
#include "game/coreplay/ui/BannerLayerCtrl.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/shell/events/ShellPorts.h"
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
    // Must bind the same method on the same object as RegisterAction, so that both calls name one
    // handler.
    GameEventHub::Instance().UnRegister(GameEvent::OnAdRemoved,
                                        engine::Action<>::Bind<&BannerLayerCtrl::CheckShowBannerLayer>(this));
}

void BannerLayerCtrl::CheckShowBannerLayer() {
    AdPolicyPort& ads = engine::Seam<AdPolicyPort>::Get();
    const bool shown = ads.CheckCanShowBAD();
    gameObject()->SetActive(shown);
    // Stays 0 while the banner is hidden, which brings the content's lower edge back down to its
    // anchor.
    float height = 0.0f;
    if (shown && m_BannerLayerRectTrans) {
        m_BannerLayerRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                          ads.GetBannerHeight() + BANNER_MARGIN_F);
        height = m_BannerLayerRectTrans->rect().height;
    }
    if (m_ContentRect) {
        // Only the vertical part of the lower-left offset changes; the left inset is read first
        // and written back as it was.
        const glm::vec2 min = m_ContentRect->offsetMin();
        m_ContentRect->SetOffsetMin({min.x, height});
    }
}

void BannerLayerCtrl::RegisterType() {
    engine::TypeRegistry::Register<BannerLayerCtrl>("BannerLayerCtrl")
        .Reference("m_BannerLayerRectTrans", &BannerLayerCtrl::m_BannerLayerRectTrans)
        .Reference("m_BannerCloseBtn", &BannerLayerCtrl::m_BannerCloseBtn)
        .Reference("m_ContentRect", &BannerLayerCtrl::m_ContentRect);
}

} // namespace game
