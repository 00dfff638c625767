/*
 * Holds the link in use, which starts as the base and is never null, and shows the consent dialog
 * through the Android plugin.
 */
#include "game/shell/services/ServicesLink.h"

#include "sdk/android/AndroidPluginUtil.h"

namespace game {
namespace {

std::shared_ptr<ServicesLink>& Installed() {
    static std::shared_ptr<ServicesLink> link = std::make_shared<ServicesLink>();
    return link;
}

} // namespace

void ServicesLink::ShowGDPRDialog() {
    // Without a successful bind the call does nothing and reports nothing.
    if (sdk::AndroidPluginUtil::Bind()) sdk::AndroidPluginUtil::showGDPRDialog();
}

ServicesLink& ServicesLink::Current() {
    return *Installed();
}

void ServicesLink::Install(std::shared_ptr<ServicesLink> InLink) {
    Installed() = InLink ? std::move(InLink) : std::make_shared<ServicesLink>();
}

} // namespace game
