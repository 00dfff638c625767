/*
 * Stores the sound and vibration switches as a JSON record and passes the sound switch on to the
 * audio manager. LoadProfile ends with a value in data_, from the text or the defaults, and a
 * setter called before it creates one. An unchanged switch neither marks the record nor touches
 * the audio.
 */
#include "game/shell/settings/SettingMgr.h"

#include <nlohmann/json.hpp>

#include "game/framework/save/SaveKeys.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

namespace {

void ApplySound(bool InSoundOn) {
    AudioManager* audio = AudioManager::Instance();
    audio->SetSoundSwitch(InSoundOn);
    audio->SetMusicSwitch(InSoundOn);
}

} // namespace

std::string SettingSaveCtrl::SaveContentKey() const {
    return SaveKeys::SETTING_MODEL_DATA_KEY;
}

std::string SettingSaveCtrl::GetSaveProfile() {
    if (!data_) return {};
    nlohmann::ordered_json j;
    j["soundOn"] = data_->soundOn;
    j["vibrateOn"] = data_->vibrateOn;
    return j.dump();
}

void SettingSaveCtrl::LoadProfile(std::string_view text) {
    data_.reset();
    if (!text.empty()) {
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        // With exceptions turned off, a parse error gives a value that is not an object and fails
        // here. Both switches must be booleans: a text with soundOn alone falls back to the
        // defaults for both.
        if (j.is_object() && j.contains("soundOn") && j["soundOn"].is_boolean() && j.contains("vibrateOn") &&
            j["vibrateOn"].is_boolean())
            data_ = SoundVibrateData{j["soundOn"].get<bool>(), j["vibrateOn"].get<bool>()};
    }
    if (!data_) {
        data_ = SoundVibrateData{};
        IsNeedSave = true;
    }
    // Applied directly, because SetSoundSwitch would skip a value equal to the one just loaded.
    ApplySound(data_->soundOn);
}

SoundVibrateData& SettingSaveCtrl::EnsureData() {
    if (!data_) data_ = SoundVibrateData{};
    return *data_;
}

void SettingSaveCtrl::SetSoundSwitch(bool InSoundOn) {
    SoundVibrateData& data = EnsureData();
    if (data.soundOn == InSoundOn) return;
    data.soundOn = InSoundOn;
    IsNeedSave = true;
    ApplySound(InSoundOn);
}

void SettingSaveCtrl::SetVibrateSwitch(bool InVibrateOn) {
    SoundVibrateData& data = EnsureData();
    if (data.vibrateOn == InVibrateOn) return;
    data.vibrateOn = InVibrateOn;
    IsNeedSave = true;
}

SettingMgr::SettingMgr() : mData(BaseSaveCtrl::Create<SettingSaveCtrl>()) {}

} // namespace game
