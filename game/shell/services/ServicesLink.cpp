#include "game/shell/services/ServicesLink.h"

#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/android/NotificationPermission.h"

namespace game {
namespace {

std::shared_ptr<ServicesLink>& Installed() {
    static std::shared_ptr<ServicesLink> link = std::make_shared<ServicesLink>();
    return link;
}

} // namespace

void ServicesLink::ShowGDPRDialog() {
    if (sdk::AndroidPluginUtil::Bind()) sdk::AndroidPluginUtil::showGDPRDialog();
}

engine::Routine ServicesLink::RequestNotificationPermission() {
    while (sdk::NotificationPermission::Status() == sdk::PermissionStatus::NotDetermined)
        co_await engine::NextFrame{};
}

ServicesLink& ServicesLink::Current() {
    return *Installed();
}

void ServicesLink::Install(std::shared_ptr<ServicesLink> InLink) {
    Installed() = InLink ? std::move(InLink) : std::make_shared<ServicesLink>();
}

} // namespace game
