/*
 * Carries out the user-rights form: enabling it closes the privacy view, and sending runs the
 * deletion request and the withdrawal of consent in one go.
 */
#include "game/shell/settings/UserRightsPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/core/Seam.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/settings/FeedbackRequest.h"
#include "game/shell/settings/FormPopFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void UserRightsPop::UIEnable(const UIParam& /*InParam*/) {
    if (UIManager* mgr = UIMgr()) mgr->Close(UIView::PrivacyPolicyPop);
}

// The later steps run straight after the request is posted and don't look at its outcome, so
// consent is withdrawn on the device even if the request fails.
void UserRightsPop::Send(const std::string& text) {
    FeedbackRequest::PostPrivacyCleanRequest(text, nullptr, nullptr);
    PrivacyPolicyMgr::DisagreeCollectData();
    engine::Seam<ServicesPort>::Get().ShowGDPRDialog();
    engine::Seam<ServicesPort>::Get().SendSDKLimitPrivacyTag();
}

void UserRightsPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<UserRightsPop>("UserRightsPop");
    RegisterFormFields(b);
}

} // namespace game
