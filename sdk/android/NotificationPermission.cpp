/*
 * Maps the configured text to a status by exact, case-sensitive comparison; any other text, the
 * empty one included, reads as NotDetermined.
 */
#include "sdk/android/NotificationPermission.h"

#include "sdk/android/AndroidPluginUtil.h"

namespace sdk {

PermissionStatus NotificationPermission::Status() {
    const std::string& status = AndroidPluginUtil::Config().notificationPermission;
    if (status == "Allowed") return PermissionStatus::Allowed;
    if (status == "Denied") return PermissionStatus::Denied;
    return PermissionStatus::NotDetermined;
}

} // namespace sdk
