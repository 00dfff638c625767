/*
 * Decides whether to offer the permission prompt, from the permission state first and then the
 * played-level count alone.
 */
#include "game/services/notify/NotificationPopMgr.h"

#include <algorithm>

#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/device/AndroidBridge.h"

namespace game {

bool NotificationPopMgr::CanShowNotificationPop() const {
    if (CheckHasNotificationPermission()) return false;
    return IsOfferLevel(CoreplayMgr::Instance().PlayedLevelCount());
}

bool NotificationPopMgr::IsOfferLevel(int32_t InPlayedLevels) {
    // The last entry is taken as the largest, so the list must stay in ascending order.
    const int32_t last = NOTIFICATION_FIXED_LEVEL_LIMIT.back();
    // With 400 as the last entry, 600 gives 200 % 200 == 0 and is offered, while 500 leaves 100
    // and is not.
    if (InPlayedLevels > last) return (InPlayedLevels - last) % NOTIFICATION_LEVEL_INTERVAL == 0;
    return std::find(NOTIFICATION_FIXED_LEVEL_LIMIT.begin(), NOTIFICATION_FIXED_LEVEL_LIMIT.end(), InPlayedLevels) !=
           NOTIFICATION_FIXED_LEVEL_LIMIT.end();
}

bool NotificationPopMgr::CheckHasNotificationPermission() {
    return AndroidBridge::CheckHasNotificationPermission();
}

} // namespace game
