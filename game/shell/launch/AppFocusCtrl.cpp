/*
 * Listens for the application's pause and resume events and keeps the times of the last entry and
 * exit. A pause closes the span that the last entry opened, and a resume opens a new one. Init has
 * to run first, since it registers both handlers and starts the first span.
 */
#include "game/shell/launch/AppFocusCtrl.h"

#include <cmath>

#include "engine/core/Action.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "game/framework/core/AppEventHub.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void AppFocusCtrl::Init() {
    lastEnterDateTime = engine::DateTime::Now();
    lastEnterClock_ = engine::Time::realtimeSinceStartup();
    AppEventHub::Instance().Register(AppEvent::OnAppPause, engine::Action<>::Bind<&AppFocusCtrl::OnAppPause>(this), 0);
    AppEventHub::Instance().Register(AppEvent::OnAppResume, engine::Action<>::Bind<&AppFocusCtrl::OnAppResume>(this),
                                     0);
}

void AppFocusCtrl::OnAppPause() {
    lastExitDateTime = engine::DateTime::Now();
    lastExitClock_ = engine::Time::realtimeSinceStartup();
    hasExited_ = true;
    engine::Seam<NotificationPort>::Get().JoinBaseNotifications();
    engine::Seam<NotificationPort>::Get().SendAll();
    // The fraction is cut off, not rounded: 75.9 seconds in the foreground are reported as 75.
    engine::Seam<ServicesPort>::Get().LogExitToBack(static_cast<int64_t>(std::trunc(lastExitClock_ - lastEnterClock_)));
    engine::Seam<ServicesPort>::Get().SendCacheEventToServer();
}

void AppFocusCtrl::OnAppResume() {
    lastEnterDateTime = engine::DateTime::Now();
    lastEnterClock_ = engine::Time::realtimeSinceStartup();
    engine::Seam<NotificationPort>::Get().CancelAllNotifications();
    engine::Seam<ServicesPort>::Get().LogHotStart();
    // A reason excuses one return only: after Ads the splash check is skipped and the reason
    // cleared, so the next unexplained absence is checked again.
    if (curLoseFocusType == AppLeaveReason::None) {
        CheckShowSplash();
    } else {
        curLoseFocusType = AppLeaveReason::None;
    }
}

void AppFocusCtrl::CheckShowSplash() {
    // The exit clock starts at 0, so without this flag a resume before any pause would be measured
    // from there and could pass as a long absence.
    if (!hasExited_) return;
    // An absence of 9.9 seconds stops here, one of exactly 10 goes on.
    if (engine::Time::realtimeSinceStartup() - lastExitClock_ < Exit_Limit_Time) return;
    if (UIManager::HasInstance() && UIManager::Instance()->IsBlock()) return;
    if (!engine::Seam<AdPolicyPort>::Get().CheckCanShowIAD()) return;
    HotLaunchMask::ShowHotLaunch(SPLASH_SHOW_TIME_F, {}, {});
}

} // namespace game
