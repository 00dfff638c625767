// Going to the background and coming back: going away schedules the reminders, reports the time
// played and flushes the cached events; coming back cancels the reminders, reports a warm start
// and, after a long enough absence for no known reason, shows the warm-start splash. Absences are
// measured on the monotonic clock, so a time-zone or daylight-saving change cannot stretch them.
#pragma once

#include <cstdint>

#include "engine/system/DateTime.h"
#include "game/framework/core/Singleton.h"

namespace game {

enum class AppLeaveReason : int32_t { None = 0, Ads = 1, Rate = 2, OpenLink = 3, Notif = 5 };

class AppFocusCtrl : public Singleton<AppFocusCtrl> {
public:
    static constexpr double Exit_Limit_Time = 10.0;
    static constexpr float SPLASH_SHOW_TIME_F = 0.5f;

    void Init();
    void SetLoseFocusType(AppLeaveReason reason) { curLoseFocusType = reason; }
    void OnAppPause();
    void OnAppResume();
    void CheckShowSplash();

    engine::DateTime lastEnterDateTime;
    engine::DateTime lastExitDateTime;
    AppLeaveReason curLoseFocusType = AppLeaveReason::None;

private:
    friend class Singleton<AppFocusCtrl>;
    AppFocusCtrl() = default;
    // Seconds on the monotonic clock at the last entry and exit; no exit before the first pause.
    double lastEnterClock_ = 0.0;
    double lastExitClock_ = 0.0;
    bool hasExited_ = false;
};

} // namespace game
