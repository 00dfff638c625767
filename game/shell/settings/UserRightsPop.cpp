#include "game/shell/settings/UserRightsPop.h"

#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/shell/services/ServicesLink.h"
#include "game/shell/settings/FeedbackRequest.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void UserRightsPop::UIEnable(const UIParam& /*InParam*/) {
    if (UIManager* mgr = UIMgr()) mgr->Close(UIView::PrivacyPolicyPop);
}

void UserRightsPop::Send(const std::string& text) {
    FeedbackRequest::PostPrivacyCleanRequest(text, nullptr, nullptr);
    PrivacyPolicyMgr::DisagreeCollectData();
    ServicesLink::Current().ShowGDPRDialog();
    ServicesLink::Current().SendSDKLimitPrivacyTag();
}

void UserRightsPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<UserRightsPop>("UserRightsPop");
    RegisterFormFields(b);
}

} // namespace game
