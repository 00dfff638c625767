// The player's two settings, sound and vibration: loaded (and applied to the audio switches) when
// the manager is first used, kept across runs by its save controller.
#pragma once

#include <memory>

#include "game/framework/core/Singleton.h"
#include "game/shell/settings/SettingSaveCtrl.h"

namespace game {

class SettingMgr : public Singleton<SettingMgr> {
public:
    std::unique_ptr<SettingSaveCtrl> mData;

    // Nothing beyond making the instance; called once the audio manager is initialised.
    void Initialize() {}
    void SetSoundSwitch(bool soundOn) { mData->SetSoundSwitch(soundOn); }
    void SetVibrateSwitch(bool vibrateOn) { mData->SetVibrateSwitch(vibrateOn); }
    bool GetSoundSwitch() const { return mData->SoundOn(); }
    bool GetVibrateSwitch() const { return mData->VibrateOn(); }

private:
    friend class Singleton<SettingMgr>;
    SettingMgr() : mData(BaseSaveCtrl::Create<SettingSaveCtrl>()) {}
};

} // namespace game
