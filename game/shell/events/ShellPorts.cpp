/*
 * Gives the ports their default bodies that need more than a header, and defines the seam of each
 * port. The routines end at once, so a caller can await an unbound port without a special case.
 */
#include "game/shell/events/ShellPorts.h"

#include "engine/core/SeamImpl.h"
#include "sdk/android/AndroidPluginUtil.h"

namespace game {

engine::Routine ShellPort::DataLaunch() {
    co_return;
}

engine::Routine ShellPort::InitIslandView(engine::GameObject*) {
    co_return;
}

void ServicesPort::ShowGDPRDialog() {
    // The dialog is asked for only once the plugin is bound; otherwise the call does nothing.
    if (sdk::AndroidPluginUtil::Bind()) sdk::AndroidPluginUtil::showGDPRDialog();
}

engine::Routine NotificationPort::RequestNotificationPermission() {
    co_return;
}

} // namespace game

HEXISLE_SEAM(game::ShellPort);
HEXISLE_SEAM(game::LevelProgressPort);
HEXISLE_SEAM(game::ServicesPort);
HEXISLE_SEAM(game::NotificationPort);
HEXISLE_SEAM(game::AdPolicyPort);
