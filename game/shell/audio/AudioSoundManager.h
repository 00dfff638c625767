// The sound-effect part of the audio manager: clips by sound id (or remote bundle and asset) kept
// in a pool once loaded, played on the first idle source of a list that only grows, with an
// on/off switch and a volume of 0 to 100 kept in the store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/shell/audio/ClipInfo.h"
#include "game/shell/audio/SoundId.h"

namespace game {

class AudioSoundManager {
public:
    static constexpr const char* SOUND_SWITCH_PREFS_KEY_S = "AudioMgrSoundSwitch";
    static constexpr const char* SOUND_VOLUME_PREFS_KEY_S = "AudioMgrSoundVolume";
    static constexpr int32_t SOUND_AUDIO_SOURCE_COUNT_I = 16;
    static constexpr float DIVIDE_BY_100_F = 0.01f;

    void Initialize(engine::GameObject* InGameObj);

    bool SoundSwitch() const { return soundSwitch; }
    void SetSoundSwitch(bool InValue);
    int32_t SoundVolume() const { return soundVolume; }
    void SetSoundVolume(int32_t InValue);

    void PreloadCache(const std::function<void()>& InCallback);
    std::shared_ptr<engine::AudioClip> LoadSound(SoundId InKey);
    void PreloadSounds(const std::vector<SoundId>& InKeys, const std::function<void()>& InCallback);
    void PlaySound(SoundId InKey, bool InIsLoop);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& InClip, bool InIsLoop);
    void PlayRemoteSound(const std::string& InKey, const std::string& InSoundName, bool InIsLoop);
    void StopSound(SoundId InKey);
    void StopRemoteSound(const std::string& InKey, const std::string& InSoundName);
    void UnloadSounds(const std::vector<SoundId>& InKeys);
    void UnloadAllSoundRes();
    engine::AudioSource* FindIdleAudioSource();

    // The sources made so far, in creation order, and the pooled clips, in the order loaded.
    const std::vector<engine::Ref<engine::AudioSource>>& sources() const { return soundAudioSourceList; }
    using PoolEntry = std::pair<std::shared_ptr<const ClipInfo>, std::shared_ptr<engine::AudioClip>>;
    const std::vector<PoolEntry>& pool() const { return audioClipPool; }

private:
    std::shared_ptr<engine::AudioClip> Pooled(const std::shared_ptr<const ClipInfo>& info) const;
    void StopFirstPlaying(const engine::AudioClip& clip);

    engine::Ref<engine::GameObject> GameObj;
    std::vector<PoolEntry> audioClipPool;
    std::vector<engine::Ref<engine::AudioSource>> soundAudioSourceList;
    bool soundSwitch = false;
    int32_t soundVolume = 0;
    bool created_ = false;
};

} // namespace game
