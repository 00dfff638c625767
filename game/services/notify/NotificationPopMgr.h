// When a won main level offers the notification permission prompt: only while the permission is
// missing, at fixed counts of played levels and then every 200 levels. Nothing of it is stored.
#pragma once

#include <array>
#include <cstdint>

#include "game/framework/core/Singleton.h"

namespace game {

class NotificationPopMgr : public Singleton<NotificationPopMgr> {
public:
    static constexpr std::array<int32_t, 9> NOTIFICATION_FIXED_LEVEL_LIMIT = {7, 15, 35, 55, 85, 135, 200, 300, 400};
    static constexpr int32_t NOTIFICATION_LEVEL_INTERVAL = 200;

    bool CanShowNotificationPop() const;
    // The offer decision for a played-level count, once the permission is known to be missing.
    static bool IsOfferLevel(int32_t InPlayedLevels);
    static bool CheckHasNotificationPermission();

private:
    friend class Singleton<NotificationPopMgr>;
    NotificationPopMgr() = default;
};

} // namespace game
