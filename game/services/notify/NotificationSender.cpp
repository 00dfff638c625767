/*
 * Turns notification records into scheduled notifications for the phone's service. The daily,
 * delayed and immediate sends differ only in the fire time, intent data and repeat interval they
 * work out; all three end in Schedule, which fills in the rest. SendOne registers the channel on
 * first use, while the other sends leave that to their caller. The permission methods are static
 * and touch no sender state.
 */
#include "game/services/notify/NotificationSender.h"

#include "engine/system/DateTime.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/shell/launch/AppFocusCtrl.h"

namespace game {
namespace {

int64_t DurationMs(const NotificationTime& time) {
    // 1:30:05 becomes (1 * 60 + 30) * 60 + 5 = 5405 seconds, or 5405000 ms. The hour is widened
    // first so that the whole sum runs in 64 bits.
    return ((static_cast<int64_t>(time.hour) * 60 + time.minute) * 60 + time.second) * 1000;
}

} // namespace

void NotificationSender::InitChannel() {
    channel = sdk::NotificationChannel{};
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.description = ChannelDes;
    channel.importance = sdk::NotificationImportance::High;
    sdk::NotificationService::RegisterChannel(channel);
    // Keeps SendOne from registering again; a direct call to InitChannel registers each time.
    channelReady = true;
}

void NotificationSender::SendOne(const NotificationInfo& one) {
    if (!channelReady) InitChannel();
    SendDailyRepeat(one);
}

engine::DateTime NotificationSender::NextDailyTime(const engine::DateTime& now, const NotificationTime& time) {
    // Built from the calendar date and the time of day, with no milliseconds, so even a now
    // slightly past the full second counts as later.
    const engine::DateTime today(now.Year(), now.Month(), now.Day(), time.hour, time.minute, time.second);
    return today < now ? today.AddDays(1) : today;
}

void NotificationSender::SendDailyRepeat(const NotificationInfo& one) {
    const engine::DateTime fire = NextDailyTime(engine::DateTime::Now(), one.time);
    // The intent data is the sender's id, so the record's own id is not passed on for daily
    // repeats.
    Schedule(one, std::to_string(id), sdk::NotificationService::ToUnixMs(fire), REPEAT_INTERVAL_MS);
}

void NotificationSender::SendDelay(const NotificationInfo& one) {
    const int64_t now = sdk::NotificationService::ToUnixMs(engine::DateTime::Now());
    Schedule(one, one.id, now + DurationMs(one.time), 0);
}

void NotificationSender::SendImmediately(const NotificationInfo& one) {
    const int64_t now = sdk::NotificationService::ToUnixMs(engine::DateTime::Now());
    Schedule(one, one.id, now + IMMEDIATE_DELAY_SECONDS * 1000LL, 0);
}

void NotificationSender::Schedule(const NotificationInfo& one, const std::string& intentData, int64_t fireTimeMs,
                                  int64_t repeatIntervalMs) const {
    sdk::ScheduledNotification n;
    n.channelId = ChannelId;
    n.title = one.title;
    n.text = one.content;
    n.smallIcon = one.smallIcon;
    n.largeIcon = one.bigIcon;
    n.style = "BigText";
    n.group = GroupName;
    n.groupSummary = false;
    n.intentData = intentData;
    n.fireTimeMs = fireTimeMs;
    n.repeatIntervalMs = repeatIntervalMs;
    sdk::NotificationService::Schedule(std::move(n));
}

void NotificationSender::CancelAllNotifications() {
    sdk::NotificationService::CancelAll();
}

engine::Routine NotificationSender::RequestNotificationPermission() {
    // The coroutine holds the shared pointer, which keeps the request alive across the frames it
    // waits.
    const std::shared_ptr<sdk::PermissionRequest> request = sdk::NotificationService::RequestPermission();
    if (!request) co_return;
    // The answer itself is not returned; a caller reads it afterwards through
    // CheckNotifyIsAllowed.
    while (request->pending())
        co_await engine::NextFrame{};
}

bool NotificationSender::CheckNotifyIsAllowed() {
    return sdk::NotificationService::Permission() == sdk::PermissionStatus::Allowed;
}

bool NotificationSender::IsAndroid13OrNewer() {
    return AndroidBridge::IsAndroid13OrNewer();
}

void NotificationSender::JumpToAppNotifyPermissionRequest() {
    // Set before the settings page opens, so the reason is already in place when the app loses
    // focus.
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::Notif);
    sdk::NotificationService::OpenAppNotificationSettings();
}

} // namespace game
