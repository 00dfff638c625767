// The one entry point for sound effects and music: a component singleton on its own persistent
// host "AudioMgr", carrying the listener and every source, forwarding to its effect and music
// parts. Switch and volume settings made before Initialize are kept and applied, in order, once
// the parts have read their stored values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/core/BindGameObjAttribute.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/shell/audio/AudioMusicManager.h"
#include "game/shell/audio/AudioSoundManager.h"
#include "game/shell/audio/SoundId.h"

namespace game {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"AudioMgr"};
    using BindGameObjClass = AudioManager;
    const char* TypeName() const override { return "AudioManager"; }

    void Initialize();
    bool IsInitialized() const { return initialized_; }

    bool MusicSwitch() const;
    void SetMusicSwitch(bool InValue);
    int32_t MusicVolume() const;
    void SetMusicVolume(int32_t InValue);
    void PlayMusic(SoundId InKey);
    void StopAndReleaseMusic();
    void PlayRemoteMusic(const std::string& InRemoteKey, const std::string& InMusicName);
    void StopAndReleaseRemoteMusic();

    bool SoundSwitch() const;
    void SetSoundSwitch(bool InValue);
    int32_t SoundVolume() const;
    void SetSoundVolume(int32_t InValue);
    void PlaySound(SoundId InKey, bool InIsLoop = false);
    void StopSound(SoundId InKey);
    void PlayRemoteSound(const std::string& InKey, const std::string& InSoundName, bool InIsLoop = false);
    void StopRemoteSound(const std::string& InKey, const std::string& InSoundName);

    AudioMusicManager audioMusicManager;
    AudioSoundManager audioSoundManager;

private:
    enum class Setting { SoundSwitch, SoundVolume, MusicSwitch, MusicVolume };
    struct PendingSetting {
        Setting setting;
        int32_t value;
    };
    void Apply(const PendingSetting& InSetting);
    // Before Initialize: records the setting and returns true.
    bool Defer(Setting InSetting, int32_t InValue);
    const PendingSetting* LastPending(Setting InSetting) const;
    bool Ready() const;

    bool initialized_ = false;
    std::vector<PendingSetting> pending_;
};

} // namespace game
