// The save controller of the sound and vibration settings. Loading a record, or changing the sound
// flag, sets both of the audio manager's switches (effects and music) to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/framework/save/BaseSaveCtrl.h"
#include "game/shell/settings/SoundVibrateData.h"

namespace game {

class SettingSaveCtrl : public BaseSaveCtrl {
public:
    std::optional<SoundVibrateData> data;

    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view text) override;
    std::string GetSaveProfile() override;

    void SetSoundSwitch(bool soundOn);
    void SetVibrateSwitch(bool vibrateOn);
    bool SoundOn() const { return data ? data->soundOn : true; }
    bool VibrateOn() const { return data ? data->vibrateOn : true; }

private:
    static void ApplySound(bool soundOn);
};

} // namespace game
