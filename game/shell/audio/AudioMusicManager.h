// The music part of the audio manager: one looping source on the host with at most one current
// clip, local by sound id or remote by bundle key, released before the next starts; an on/off
// switch and a volume of 0 to 100 kept in the store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/shell/audio/SoundId.h"

namespace game {

class AudioMusicManager {
public:
    static constexpr const char* MUSIC_SWITCH_PREFS_KEY_S = "AudioMgrMusicSwitch";
    static constexpr const char* MUSIC_VOLUME_PREFS_KEY_S = "AudioMgrMusicVolume";
    static constexpr float DIVIDE_BY_100_F = 0.01f;

    void Initialize(engine::GameObject* InGameObj);

    bool MusicSwitch() const { return musicSwitch; }
    void SetMusicSwitch(bool InValue);
    int32_t MusicVolume() const { return musicVolume; }
    void SetMusicVolume(int32_t InValue);

    void PlayMusic(SoundId InKey);
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& InClip);
    void PlayRemoteMusic(const std::string& InRemoteKey, const std::string& InMusicName);
    void StopAndReleaseCurMusic();
    void StopAndReleaseMusic();
    void StopAndReleaseRemoteMusic();
    void UnloadMusic();
    void UnloadRemoteMusic();
    void PauseMusic();
    void UnpauseMusic();

    SoundId CurMusicKey() const { return curMusicKey; }
    const std::string& CurRemoteMusicKey() const { return curRemoteMusicKey; }
    engine::AudioSource* MusicAudioSource() const { return musicAudioSource.Get(); }

private:
    engine::Ref<engine::GameObject> GameObj;
    SoundId curMusicKey = SoundId::None;
    std::string curRemoteMusicKey;
    engine::Ref<engine::AudioSource> musicAudioSource;
    bool musicSwitch = false;
    int32_t musicVolume = 0;
};

} // namespace game
