/*
 * Wires the privacy screen's buttons at awake and writes the version at each showing. The policy
 * link opens outside the game and, when it did open, tells AppFocusCtrl why the player left, while
 * the user-rights form opens through the UI manager.
 */
#include "game/shell/settings/PrivacyPolicyPop.h"

#include "engine/core/Application.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/launch/ServerLinks.h"
#include "game/shell/ui/UIManager.h"
#include "sdk/browser/Browser.h"

namespace game {

// Each button is checked by itself, so one that is not set in the prefab leaves the others
// working.
void PrivacyPolicyPop::UIAwake(const UIParam& /*InParam*/) {
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&PrivacyPolicyPop::CloseWindow>(this));
    if (m_PrivacyPolicyBtn)
        m_PrivacyPolicyBtn->SetClickEvent(engine::Action<>::Bind<&PrivacyPolicyPop::OpenPrivacyPolicy>(this));
    if (m_UserRightsBtn) m_UserRightsBtn->SetClickEvent(engine::Action<>::Bind<&PrivacyPolicyPop::OpenUserRights>(this));
}

// A version of 1.2.0 is shown as "v1.2.0".
void PrivacyPolicyPop::UIWillShow(const UIParam& /*InParam*/) {
    if (m_VersionText) m_VersionText->SetText("v" + engine::Application::version());
}

void PrivacyPolicyPop::CloseWindow() {
    Close();
}

void PrivacyPolicyPop::OpenPrivacyPolicy() {
    // Only a link that opened takes the player away; a refused one must not cost the next
    // real absence its splash.
    if (sdk::Browser::OpenURL(ServerLinks::PrivacyLink()))
        AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::OpenLink);
}

// Without a UI manager the tap does nothing.
void PrivacyPolicyPop::OpenUserRights() {
    if (UIManager* mgr = UIMgr()) mgr->Open(UIView::UserRightsPop, UIView::None, {}, true);
}

// The base's fields are registered along with this screen's own, and the names given here are the
// keys the references are registered under.
void PrivacyPolicyPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<PrivacyPolicyPop>("PrivacyPolicyPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &PrivacyPolicyPop::m_CloseBtn)
        .Reference("m_PrivacyPolicyBtn", &PrivacyPolicyPop::m_PrivacyPolicyBtn)
        .Reference("m_UserRightsBtn", &PrivacyPolicyPop::m_UserRightsBtn)
        .Reference("m_VersionText", &PrivacyPolicyPop::m_VersionText);
}

} // namespace game
