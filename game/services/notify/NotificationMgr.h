// The game's local notifications: a queue of records handed to the sender. Each move to the
// background queues and schedules the five daily reminders; each return cancels everything.
#pragma once

#include <queue>

#include "game/framework/core/Singleton.h"
#include "game/services/notify/NotificationInfo.h"
#include "game/services/notify/NotificationSender.h"

namespace game {

class NotificationMgr : public Singleton<NotificationMgr> {
public:
    // Builds the five reminders with their texts in the current language and queues them.
    void JoinBaseNotifications();
    void JoinOne(NotificationInfo one);
    bool CanJoin() const { return true; }
    // Hands every queued record to the sender, first in first out, until the queue is empty.
    void SendAll();
    void CancelAllNotifications();

    std::queue<NotificationInfo> notificationQueue;
    NotificationSender sender;

private:
    friend class Singleton<NotificationMgr>;
    NotificationMgr() = default;
};

} // namespace game
