// The desktop stand-in of the local-notification service's permission state, from the same
// phone settings as the plugin ("notificationPermission").
#pragma once

#include <cstdint>

namespace sdk {

enum class PermissionStatus : int32_t { NotDetermined = 0, Allowed = 1, Denied = 2 };

class NotificationPermission {
public:
    static PermissionStatus Status();
};

} // namespace sdk
