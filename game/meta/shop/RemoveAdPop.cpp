/*
 * Shows the price of ad removal and turns the yes button into a purchase. The popup does not close
 * itself on that click: Buy raises OnAdRemoved, and the handler registered in UIWillShow calls
 * CloseWindow. The close button reaches the same method directly.
 */
#include "game/meta/shop/RemoveAdPop.h"

#include "engine/assets/TypeRegistry.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/shop/ShopMgr.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void RemoveAdPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&RemoveAdPop::CloseWindow>(this));
    if (m_YesBtn) m_YesBtn->SetClickEvent(engine::Action<>::Bind<&RemoveAdPop::OnYesClick>(this));
}

void RemoveAdPop::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    // Listens only from showing until UIDisabled, which must unregister the same binding, or the
    // hub would keep calling a popup that is no longer on screen.
    GameEventHub::Instance().Register(GameEvent::OnAdRemoved, engine::Action<>::Bind<&RemoveAdPop::CloseWindow>(this), 0);
    if (const ProductConfigItem* item = ShopMgr::Instance().TryGetProductItem(ProductIds::RemoveAds)) {
        if (m_Text) m_Text->SetText(item->ProductPrice);
    } else {
        // Without a catalogue item the price label keeps its old text and the popup still shows.
        LogUtil::LogError("Get No Ad Product Config Error", LogModule::Shop);
    }
}

void RemoveAdPop::UIDisabled() {
    UIBase::UIDisabled();
    GameEventHub::Instance().UnRegister(GameEvent::OnAdRemoved, engine::Action<>::Bind<&RemoveAdPop::CloseWindow>(this));
}

void RemoveAdPop::OnYesClick() {
    ShopMgr::Instance().Buy(ProductIds::RemoveAds);
}

void RemoveAdPop::CloseWindow() {
    // Ad removal and the close button may both ask while the close is under way.
    if (State() != UIState::Enabled && State() != UIState::Covered) return;
    UIManager::Instance()->Close(this);
}

void RemoveAdPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<RemoveAdPop>("RemoveAdPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &RemoveAdPop::m_CloseBtn)
        .Reference("m_YesBtn", &RemoveAdPop::m_YesBtn)
        .Reference("m_Text", &RemoveAdPop::m_Text);
}

} // namespace game
