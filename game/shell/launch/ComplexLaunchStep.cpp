#include "game/shell/launch/ComplexLaunchStep.h"

#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/shell/services/ServiceCalls.h"
#include "game/shell/tween/TweenManager.h"

namespace game {

engine::Routine ComplexLaunchStep::Initialize() {
    CrashReporter::Initialize();
    TweenManager::Instance().Initialize();
    co_await engine::NextFrame{};
    if (PrivacyPolicyMgr::IsAgreePrivacyPolicy()) StartConsentedServices();
}

void ComplexLaunchStep::StartConsentedServices() {
    RegistHelper::CheckToRegister(RegisterReason::Reboot);
    SdkInitializer::InitSDK(!PrivacyPolicyMgr::IsAgreeCollectData(), &AfConversionMgr::OnAfCallBack);
    GameAnalytics::LogCoolStart();
}

} // namespace game
