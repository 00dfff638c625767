// What the shell and the level screen ask of the local notifications above them: the daily
// reminders scheduled and cancelled around each pause, the permission asked at a first start, and
// whether a won level offers the permission prompt. The services install their link at start-up;
// until then this base schedules nothing, asks nothing and offers no prompt.
#pragma once

#include <memory>

#include "engine/core/Routine.h"

namespace game {

class NotificationLink {
public:
    virtual ~NotificationLink() = default;

    // Queues the five daily reminders, in the current language.
    virtual void JoinBaseNotifications() {}
    // Schedules everything queued.
    virtual void SendAll() {}
    // Cancels every notification of the app, scheduled or shown.
    virtual void CancelAllNotifications() {}
    // Asks for the permission to post and ends when the request has been answered.
    virtual engine::Routine RequestNotificationPermission();
    // After a won main level with no rating prompt: whether the permission prompt is due.
    virtual bool CanShowNotificationPop() { return false; }

    // The link in use; the base until one is installed.
    static NotificationLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<NotificationLink> InLink);
};

} // namespace game
