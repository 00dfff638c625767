/*
 * Both keyed play calls release the current music, load the new clip through AudioClipLoader and
 * hand it to the clip overload, which puts it on the one source. Each records its own key after
 * that release, so at most one of the two keys is set. No field holds the clip; unloading reads it
 * back from the source. Switch and volume drive each other: setting volume 0 turns the switch off,
 * a non-zero volume turns it on. Initialize comes first, as nothing plays without a source.
 */
#include "game/shell/audio/AudioMusicManager.h"

#include <algorithm>

#include "game/framework/log/LogUtil.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/shell/audio/AudioClipLoader.h"
#include "game/shell/audio/AudioConfigMgr.h"

namespace game {

void AudioMusicManager::Initialize(engine::GameObject* InGameObj) {
    GameObj = InGameObj;
    musicSwitch = PrefsUtil::GetBool(MUSIC_SWITCH_PREFS_KEY_S, true);
    musicVolume = PrefsUtil::GetInt(MUSIC_VOLUME_PREFS_KEY_S, 100);
    if (!musicAudioSource && InGameObj != nullptr) {
        engine::AudioSource* source = InGameObj->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetVolume(static_cast<float>(musicVolume) * DIVIDE_BY_100_F);
        source->SetLoop(true);
        musicAudioSource = source;
    }
}

void AudioMusicManager::SetMusicSwitch(bool InValue) {
    if (InValue == musicSwitch) return;
    musicSwitch = InValue;
    PrefsUtil::SetInt(MUSIC_SWITCH_PREFS_KEY_S, InValue ? 1 : 0);
    if (!InValue) {
        PauseMusic();
        return;
    }
    // The switch is already true here, so SetMusicVolume does not call back into this method.
    // Switching on from volume 0 ends at 100.
    if (musicVolume == 0) SetMusicVolume(100);
    UnpauseMusic();
}

void AudioMusicManager::SetMusicVolume(int32_t InValue) {
    if (InValue == musicVolume) return;
    if (InValue < 0 || InValue > 100) {
        LogUtil::LogError("Set music volume out of range, should be [0, 100].", LogModule::AudioModule);
        InValue = std::clamp(InValue, 0, 100);
    }
    // Set before the switch changes, so SetMusicSwitch sees the new value: going from 0 to 40 with
    // the switch off turns it on and keeps 40 instead of resetting to 100.
    musicVolume = InValue;
    PrefsUtil::SetInt(MUSIC_VOLUME_PREFS_KEY_S, InValue);
    if (InValue == 0 || !musicSwitch) SetMusicSwitch(InValue != 0);
    if (engine::AudioSource* source = musicAudioSource.Get())
        source->SetVolume(static_cast<float>(musicVolume) * DIVIDE_BY_100_F);
}

void AudioMusicManager::PlayMusic(SoundId InKey) {
    if (InKey == curMusicKey) return;
    StopAndReleaseCurMusic();
    std::shared_ptr<const ClipInfo> info;
    if (!AudioConfigMgr::GetClipInfo(InKey, info)) return;
    std::shared_ptr<engine::AudioClip> clip = AudioClipLoader::Load(info->path, info->name, info->isLocal);
    if (!clip) return;
    // Recorded only once the clip has loaded, so after a failed load the same id can be tried
    // again. The earlier music is already released by then.
    curMusicKey = InKey;
    PlayMusic(clip);
}

void AudioMusicManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& InClip) {
    if (!InClip) {
        LogUtil::LogError("Can not play music with null clip.", LogModule::AudioModule);
        return;
    }
    engine::AudioSource* source = musicAudioSource.Get();
    if (source == nullptr) return;
    source->SetClip(InClip);
    // With the switch off the clip still sits on the source, ready for UnpauseMusic.
    if (musicSwitch) source->Play();
}

void AudioMusicManager::PlayRemoteMusic(const std::string& InRemoteKey, const std::string& InMusicName) {
    if (InRemoteKey == curRemoteMusicKey) return;
    StopAndReleaseCurMusic();
    std::shared_ptr<engine::AudioClip> clip = AudioClipLoader::Load(InRemoteKey, InMusicName, false);
    if (!clip) return;
    curRemoteMusicKey = InRemoteKey;
    PlayMusic(clip);
}

void AudioMusicManager::StopAndReleaseCurMusic() {
    if (curMusicKey != SoundId::None) {
        StopAndReleaseMusic();
    } else if (!curRemoteMusicKey.empty()) {
        StopAndReleaseRemoteMusic();
    }
}

void AudioMusicManager::StopAndReleaseMusic() {
    if (curMusicKey == SoundId::None) return;
    if (engine::AudioSource* source = musicAudioSource.Get(); source != nullptr && source->isPlaying())
        source->Stop();
    UnloadMusic();
}

void AudioMusicManager::StopAndReleaseRemoteMusic() {
    if (curRemoteMusicKey.empty()) return;
    if (engine::AudioSource* source = musicAudioSource.Get(); source != nullptr && source->isPlaying())
        source->Stop();
    UnloadRemoteMusic();
}

void AudioMusicManager::UnloadMusic() {
    std::shared_ptr<engine::AudioClip> clip;
    if (engine::AudioSource* source = musicAudioSource.Get()) {
        // Taken before the source is cleared, because Release needs the clip and the source is
        // where it is found.
        clip = source->clip();
        source->SetClip(nullptr);
    }
    std::shared_ptr<const ClipInfo> info;
    if (AudioConfigMgr::GetClipInfo(curMusicKey, info)) AudioClipLoader::Release(clip, info->path, info->isLocal);
    // Cleared last, since the lookup above needs the key, and cleared even when that lookup fails.
    curMusicKey = SoundId::None;
}

void AudioMusicManager::UnloadRemoteMusic() {
    std::shared_ptr<engine::AudioClip> clip;
    if (engine::AudioSource* source = musicAudioSource.Get()) {
        clip = source->clip();
        source->SetClip(nullptr);
    }
    AudioClipLoader::Release(clip, curRemoteMusicKey, false);
    curRemoteMusicKey.clear();
}

// Calls Stop but leaves the clip on the source, which lets UnpauseMusic call Play on it later.
void AudioMusicManager::PauseMusic() {
    engine::AudioSource* source = musicAudioSource.Get();
    if (source != nullptr && source->clip()) source->Stop();
}

void AudioMusicManager::UnpauseMusic() {
    engine::AudioSource* source = musicAudioSource.Get();
    if (source != nullptr && source->clip()) source->Play();
}

} // namespace game
