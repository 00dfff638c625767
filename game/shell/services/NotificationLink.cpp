/*
 * Holds the link in a function-local static that starts as the base and is never null, so Current
 * can always dereference it.
 */
#include "game/shell/services/NotificationLink.h"

namespace game {
namespace {

std::shared_ptr<NotificationLink>& Installed() {
    static std::shared_ptr<NotificationLink> link = std::make_shared<NotificationLink>();
    return link;
}

} // namespace

// Ends at once, so a caller that waits for it simply goes on.
engine::Routine NotificationLink::RequestNotificationPermission() {
    co_return;
}

NotificationLink& NotificationLink::Current() {
    return *Installed();
}

void NotificationLink::Install(std::shared_ptr<NotificationLink> InLink) {
    Installed() = InLink ? std::move(InLink) : std::make_shared<NotificationLink>();
}

} // namespace game
