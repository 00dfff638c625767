/*
 * Guards the plugin calls with a binding that is tried once; its result, success or failure, is
 * kept in the seam state until that is reset. The notification permission and the advertising id
 * go to their own services without that check.
 */
#include "game/framework/device/AndroidBridge.h"

#include <memory>
#include <optional>

#include "engine/core/SeamImpl.h"
#include "game/framework/device/AdvertisingIdListener.h"
#include "sdk/android/AdvertisingIdFetcher.h"
#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/notify/NotificationService.h"

namespace game {

struct AndroidBridge::State {
    // Empty until the first attempt, then the result of the binding.
    std::optional<bool> bound;
};

namespace {
std::optional<bool>& Bound() {
    return engine::Seam<AndroidBridge::State>::Get().bound;
}

// Binds the plugin class at the first use.
bool HasPlugin() {
    auto& bound = Bound();
    if (!bound) bound = sdk::AndroidPluginUtil::Bind();
    return *bound;
}

} // namespace

std::string AndroidBridge::GetMcc() {
    return HasPlugin() ? sdk::AndroidPluginUtil::GetMcc() : std::string();
}

void AndroidBridge::DoVibrator(int32_t interval, int32_t strength) {
    if (HasPlugin()) sdk::AndroidPluginUtil::setVibrator(interval, strength);
}

bool AndroidBridge::IsAndroid13OrNewer() {
    return HasPlugin() && sdk::AndroidPluginUtil::IsAndroid13OrNewer();
}

bool AndroidBridge::CheckNotifyIsAllowed() {
    return sdk::NotificationService::Permission() == sdk::PermissionStatus::Allowed;
}

bool AndroidBridge::CheckHasNotificationPermission() {
    // A missing plugin counts as an older Android, so the answer is then true even when the
    // permission is denied.
    return IsAndroid13OrNewer() ? CheckNotifyIsAllowed() : true;
}

void AndroidBridge::DoRequestAdvertisingId(std::function<void(const std::string&)> callback) {
    // The fetcher lives only for this call; the listener is shared, so it can outlive the call and
    // take the later answer.
    sdk::AdvertisingIdFetcher fetcher;
    fetcher.requestAdvertisingId(std::make_shared<AdvertisingIdListener>(std::move(callback)));
}

} // namespace game

HEXISLE_SEAM(game::AndroidBridge::State);
