/*
 * Builds the reminder records from a fixed table and passes them through a first-in, first-out
 * queue to the sender. Joining only queues: the notification service hears nothing until SendAll
 * drains the queue. Cancelling acts on the service alone, so records still in the queue survive
 * it.
 */
#include "game/services/notify/NotificationMgr.h"

#include "game/framework/localization/LocalizationManager.h"

namespace game {
namespace {

struct Reminder {
    const char* id;
    NotificationTime time;
    const char* titleKey;
    const char* textKey;
    const char* bigIcon;
};

constexpr Reminder kReminders[] = {
    {"202301", {10, 0, 0}, "notice_tips_1_title", "notice_tips_1", "big_icon_1"},
    {"202302", {8, 30, 0}, "notice_tips_2_title", "notice_tips_2", "big_icon_2"},
    {"202303", {12, 30, 0}, "notice_tips_3_title", "notice_tips_3", "big_icon_3"},
    {"202304", {17, 30, 0}, "notice_tips_4_title", "notice_tips_4", "big_icon_4"},
    {"202305", {20, 0, 0}, "notice_tips_5_title", "notice_tips_5", "big_icon_5"},
};

constexpr const char* kSmallIcon = "icon_1";

} // namespace

void NotificationMgr::JoinBaseNotifications() {
    const LocalizationManager& texts = LocalizationManager::Instance();
    // Texts are looked up here and stored in the record, so a later language change does not reach
    // reminders already queued.
    for (const Reminder& r : kReminders)
        JoinOne(NotificationInfo(r.id, NotificationType::DailyRepeat, r.time, texts.GetText(r.titleKey),
                                 texts.GetText(r.textKey), "", "", kSmallIcon, r.bigIcon));
}

void NotificationMgr::JoinOne(NotificationInfo one) {
    notificationQueue.push(std::move(one));
}

void NotificationMgr::SendAll() {
    while (!notificationQueue.empty()) {
        // The sender works on a reference into the queue, so the pop has to come after the call.
        sender.SendOne(notificationQueue.front());
        notificationQueue.pop();
    }
}

void NotificationMgr::CancelAllNotifications() {
    NotificationSender::CancelAllNotifications();
}

} // namespace game
