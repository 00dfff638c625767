// Hands notification records to the phone's notification service on the game's one channel
// "1107", and offers the permission operations: the request, its state, the Android version check
// and the jump to the app's notification settings page.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "game/services/notify/NotificationInfo.h"
#include "sdk/notify/NotificationService.h"

namespace game {

class NotificationSender {
public:
    static constexpr const char* ChannelId = "1107";
    static constexpr const char* ChannelName = "Game Core";
    static constexpr const char* ChannelDes = "Game Notification Core Function";
    static constexpr const char* GroupName = "Zindrel";
    static constexpr int64_t REPEAT_INTERVAL_MS = 24LL * 60 * 60 * 1000;
    static constexpr int32_t IMMEDIATE_DELAY_SECONDS = 3;

    void InitChannel();
    // Every record is scheduled as a daily repeat, whatever its type.
    void SendOne(const NotificationInfo& one);
    void SendDailyRepeat(const NotificationInfo& one);
    void SendDelay(const NotificationInfo& one);
    void SendImmediately(const NotificationInfo& one);
    static void CancelAllNotifications();

    // Asks for the permission and waits frame by frame while the request is pending; ends at once
    // when no request can be made.
    static engine::Routine RequestNotificationPermission();
    static bool CheckNotifyIsAllowed();
    static bool IsAndroid13OrNewer();
    // The return from the settings page is not taken for a warm start.
    static void JumpToAppNotifyPermissionRequest();

    // The daily record's fire time after now: today at its time of day, or tomorrow when that has
    // passed. Read on the wall clock, so a day with a clock change keeps the time of day.
    static engine::DateTime NextDailyTime(const engine::DateTime& now, const NotificationTime& time);

    sdk::NotificationChannel channel;
    bool channelReady = false;
    int32_t id = 0;

private:
    void Schedule(const NotificationInfo& one, const std::string& intentData, int64_t fireTimeMs,
                  int64_t repeatIntervalMs) const;
};

} // namespace game
