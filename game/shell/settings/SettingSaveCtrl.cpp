/*
 * Keeps the settings record in memory and marks it for saving when a value really changes. Sound
 * changes are also passed on to the audio manager, while vibration is only stored.
 */
#include "game/shell/settings/SettingSaveCtrl.h"

#include "game/framework/save/SaveKeys.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

std::string SettingSaveCtrl::SaveContentKey() const {
    return SaveKeys::SETTING_MODEL_DATA_KEY;
}

void SettingSaveCtrl::LoadProfile(std::string_view text) {
    if (!text.empty()) data = JsonUtil::DeserializeObject<SoundVibrateData>(text);
    if (!data) {
        data = SoundVibrateData{};
        // Marks the default record as unsaved, so that it replaces the missing or unreadable one.
        IsNeedSave = true;
    }
    ApplySound(data->soundOn);
}

std::string SettingSaveCtrl::GetSaveProfile() {
    return data ? JsonUtil::SerializeObject(*data) : std::string();
}

void SettingSaveCtrl::SetSoundSwitch(bool soundOn) {
    if (!data) data = SoundVibrateData{};
    // An unchanged value ends here, with no save and no call to the audio manager.
    if (data->soundOn == soundOn) return;
    data->soundOn = soundOn;
    IsNeedSave = true;
    ApplySound(soundOn);
}

void SettingSaveCtrl::SetVibrateSwitch(bool vibrateOn) {
    if (!data) data = SoundVibrateData{};
    if (data->vibrateOn == vibrateOn) return;
    data->vibrateOn = vibrateOn;
    IsNeedSave = true;
}

void SettingSaveCtrl::ApplySound(bool soundOn) {
    AudioManager::Instance()->SetSoundSwitch(soundOn);
    AudioManager::Instance()->SetMusicSwitch(soundOn);
}

} // namespace game
