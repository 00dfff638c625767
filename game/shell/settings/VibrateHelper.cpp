/*
 * Checks the player's switch at each call, so a change of the setting counts from the next
 * vibration on.
 */
#include "game/shell/settings/VibrateHelper.h"

#include "game/framework/device/AndroidBridge.h"
#include "game/shell/settings/SettingMgr.h"

namespace game {

void VibrateHelper::DoVibrator(int32_t InInterval, int32_t InStrength) {
    if (!SettingMgr::Instance().GetVibrateSwitch()) return;
    AndroidBridge::DoVibrator(InInterval, InStrength);
}

} // namespace game
