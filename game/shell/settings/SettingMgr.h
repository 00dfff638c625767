// The player's two settings, sound (effects and music together) and vibration: their save record
// under "SETTING_MODEL_DATA_KEY", and the sound flag applied to both switches of the audio manager.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/core/Singleton.h"
#include "game/framework/save/BaseSaveCtrl.h"

namespace game {

struct SoundVibrateData {
    bool soundOn = true;
    bool vibrateOn = true;
};

class SettingSaveCtrl : public BaseSaveCtrl {
public:
    std::string SaveContentKey() const override;
    std::string GetSaveProfile() override;
    // An empty or unreadable record becomes the default one, to be written by the next save.
    void LoadProfile(std::string_view text) override;
    void SetSoundSwitch(bool InSoundOn);
    void SetVibrateSwitch(bool InVibrateOn);
    const std::optional<SoundVibrateData>& Data() const { return data_; }

private:
    SoundVibrateData& EnsureData();
    std::optional<SoundVibrateData> data_;
};

class SettingMgr : public Singleton<SettingMgr> {
public:
    // Nothing beyond making the instance, which loads and applies the record.
    void Initialize() {}
    void SetSoundSwitch(bool InSoundOn) { mData->SetSoundSwitch(InSoundOn); }
    void SetVibrateSwitch(bool InVibrateOn) { mData->SetVibrateSwitch(InVibrateOn); }
    bool GetSoundSwitch() const { return !mData->Data() || mData->Data()->soundOn; }
    bool GetVibrateSwitch() const { return !mData->Data() || mData->Data()->vibrateOn; }

private:
    friend class Singleton<SettingMgr>;
    SettingMgr();
    std::unique_ptr<SettingSaveCtrl> mData;
};

} // namespace game
