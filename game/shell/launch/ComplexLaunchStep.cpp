#include "game/shell/launch/ComplexLaunchStep.h"

#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/shell/services/ServicesLink.h"
#include "game/shell/tween/TweenManager.h"

namespace game {

engine::Routine ComplexLaunchStep::Initialize() {
    ServicesLink::Current().InitializeCrashReporter();
    TweenManager::Instance().Initialize();
    co_await engine::NextFrame{};
    if (PrivacyPolicyMgr::IsAgreePrivacyPolicy()) StartConsentedServices();
}

void ComplexLaunchStep::StartConsentedServices() {
    ServicesLink& services = ServicesLink::Current();
    services.CheckToRegisterOnStart();
    services.InitSDK(!PrivacyPolicyMgr::IsAgreeCollectData());
    services.LogCoolStart();
}

} // namespace game
