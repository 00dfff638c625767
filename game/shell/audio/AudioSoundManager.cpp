/*
 * A play call looks for its clip in the pool, loads and pools it on a miss, then starts it on a
 * source from FindIdleAudioSource. Pool entries pair a ClipInfo with its clip, and the ClipInfo
 * supplies the path and local flag that Release needs later. Turning the switch off empties the
 * pool, so sounds load again on demand after it is turned back on. As with music, setting volume 0
 * turns the switch off and a non-zero volume turns it on.
 */
#include "game/shell/audio/AudioSoundManager.h"

#include <algorithm>

#include "game/framework/log/LogUtil.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/shell/audio/AudioClipLoader.h"
#include "game/shell/audio/AudioConfigMgr.h"

namespace game {

void AudioSoundManager::Initialize(engine::GameObject* InGameObj) {
    GameObj = InGameObj;
    soundSwitch = PrefsUtil::GetBool(SOUND_SWITCH_PREFS_KEY_S, true);
    soundVolume = PrefsUtil::GetInt(SOUND_VOLUME_PREFS_KEY_S, 100);
    if (!created_) {
        // Reserves capacity only. Sources are made on demand, and the constant is no upper limit.
        soundAudioSourceList.reserve(SOUND_AUDIO_SOURCE_COUNT_I);
        audioClipPool.reserve(18);
        created_ = true;
    }
    PreloadCache(nullptr);
}

void AudioSoundManager::SetSoundSwitch(bool InValue) {
    if (InValue == soundSwitch) return;
    soundSwitch = InValue;
    PrefsUtil::SetInt(SOUND_SWITCH_PREFS_KEY_S, InValue ? 1 : 0);
    if (!InValue) {
        UnloadAllSoundRes();
    } else if (soundVolume == 0) {
        SetSoundVolume(100);
    }
}

void AudioSoundManager::SetSoundVolume(int32_t InValue) {
    if (InValue == soundVolume) return;
    if (InValue < 0 || InValue > 100) {
        LogUtil::LogError("Set sound volume out of range, should be [0, 100].", LogModule::AudioModule);
        InValue = std::clamp(InValue, 0, 100);
    }
    // Assigned before SetSoundSwitch runs, so switching on through a volume of 40 finds it
    // non-zero and does not reset it to 100.
    soundVolume = InValue;
    PrefsUtil::SetInt(SOUND_VOLUME_PREFS_KEY_S, InValue);
    if (InValue == 0 || !soundSwitch) SetSoundSwitch(InValue != 0);
    // Idle sources are updated too, because a reused source is not given its volume again when it
    // next plays.
    for (const engine::Ref<engine::AudioSource>& source : soundAudioSourceList)
        if (engine::AudioSource* s = source.Get()) s->SetVolume(static_cast<float>(soundVolume) * DIVIDE_BY_100_F);
}

// Loads one clip only when the pool is empty. The callback runs before this returns, whether or
// not the load succeeded.
void AudioSoundManager::PreloadCache(const std::function<void()>& InCallback) {
    if (audioClipPool.empty()) LoadSound(SoundId::ui_click);
    if (InCallback) InCallback();
}

// Matches by pointer, not by content, so a hit needs GetClipInfo to hand out the same ClipInfo
// object that was pooled. Entries built in PlayRemoteSound own a fresh object and are found by
// path and name instead.
std::shared_ptr<engine::AudioClip> AudioSoundManager::Pooled(const std::shared_ptr<const ClipInfo>& info) const {
    for (const PoolEntry& entry : audioClipPool)
        if (entry.first == info) return entry.second;
    return nullptr;
}

// Appends without searching the pool, so callers check first to avoid a second entry for the same
// clip. A failed load pools nothing, and the next play tries again.
std::shared_ptr<engine::AudioClip> AudioSoundManager::LoadSound(SoundId InKey) {
    std::shared_ptr<const ClipInfo> info;
    if (!AudioConfigMgr::GetClipInfo(InKey, info)) return nullptr;
    std::shared_ptr<engine::AudioClip> clip = AudioClipLoader::Load(info->path, info->name, info->isLocal);
    if (clip) {
        audioClipPool.emplace_back(info, clip);
    } else {
        LogUtil::LogErrorFormat("Can not load sound clip key: {0}", LogModule::AudioModule, SoundIdName(InKey));
    }
    return clip;
}

void AudioSoundManager::PreloadSounds(const std::vector<SoundId>& InKeys, const std::function<void()>& InCallback) {
    for (SoundId key : InKeys) {
        std::shared_ptr<const ClipInfo> info;
        // An id listed twice is loaded once, as its second turn finds the pooled clip.
        if (AudioConfigMgr::GetClipInfo(key, info) && !Pooled(info)) LoadSound(key);
    }
    if (InCallback) InCallback();
}

void AudioSoundManager::PlaySound(SoundId InKey, bool InIsLoop) {
    if (!soundSwitch) return;
    std::shared_ptr<const ClipInfo> info;
    if (!AudioConfigMgr::GetClipInfo(InKey, info)) return;
    std::shared_ptr<engine::AudioClip> clip = Pooled(info);
    if (!clip) clip = LoadSound(InKey);
    // The clip is null here if loading failed; the overload logs that and returns.
    PlaySound(clip, InIsLoop);
}

void AudioSoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& InClip, bool InIsLoop) {
    if (!InClip) {
        LogUtil::LogError("Can not play sound with null clip.", LogModule::AudioModule);
        return;
    }
    engine::AudioSource* source = FindIdleAudioSource();
    if (source == nullptr) return;
    // Set on each play, since a reused source still carries the loop flag of its previous sound.
    source->SetLoop(InIsLoop);
    source->SetClip(InClip);
    source->Play();
}

void AudioSoundManager::PlayRemoteSound(const std::string& InKey, const std::string& InSoundName, bool InIsLoop) {
    if (!soundSwitch) return;
    std::shared_ptr<engine::AudioClip> clip;
    for (const PoolEntry& entry : audioClipPool) {
        if (!entry.first->isLocal && entry.first->path == InKey && entry.first->name == InSoundName) {
            clip = entry.second;
            break;
        }
    }
    if (!clip) {
        clip = AudioClipLoader::Load(InKey, InSoundName, false);
        if (!clip) return;
        audioClipPool.emplace_back(std::make_shared<const ClipInfo>(InKey + InSoundName, InKey, InSoundName, false),
                                   clip);
    }
    PlaySound(clip, InIsLoop);
}

// Stops one source per call, the earliest created that is playing this clip. If two sources play
// it, a second call stops the other.
void AudioSoundManager::StopFirstPlaying(const engine::AudioClip& clip) {
    for (const engine::Ref<engine::AudioSource>& source : soundAudioSourceList) {
        engine::AudioSource* s = source.Get();
        if (s != nullptr && s->isPlaying() && s->clip().get() == &clip) {
            s->Stop();
            return;
        }
    }
}

void AudioSoundManager::StopSound(SoundId InKey) {
    std::shared_ptr<const ClipInfo> info;
    if (!AudioConfigMgr::GetClipInfo(InKey, info)) return;
    if (std::shared_ptr<engine::AudioClip> clip = Pooled(info)) StopFirstPlaying(*clip);
}

void AudioSoundManager::StopRemoteSound(const std::string& InKey, const std::string& InSoundName) {
    for (const PoolEntry& entry : audioClipPool) {
        if (entry.first->path == InKey && entry.first->name == InSoundName) {
            StopFirstPlaying(*entry.second);
            return;
        }
    }
}

void AudioSoundManager::UnloadSounds(const std::vector<SoundId>& InKeys) {
    for (SoundId key : InKeys) {
        std::shared_ptr<const ClipInfo> info;
        if (!AudioConfigMgr::GetClipInfo(key, info)) continue;
        auto it = std::find_if(audioClipPool.begin(), audioClipPool.end(),
                               [&info](const PoolEntry& e) { return e.first == info; });
        if (it == audioClipPool.end()) continue;
        // Copied before the erase, which invalidates the iterator; the copy keeps the info and
        // clip alive for Release.
        const PoolEntry entry = *it;
        audioClipPool.erase(it);
        AudioClipLoader::Release(entry.second, entry.first->path, entry.first->isLocal);
    }
}

void AudioSoundManager::UnloadAllSoundRes() {
    for (const engine::Ref<engine::AudioSource>& source : soundAudioSourceList)
        if (engine::AudioSource* s = source.Get()) s->SetClip(nullptr);
    // Sources have let go of their clips by now. The entries move to a local so the member pool is
    // already empty while they are released.
    const std::vector<PoolEntry> pool = std::move(audioClipPool);
    audioClipPool.clear();
    for (const PoolEntry& entry : pool)
        AudioClipLoader::Release(entry.second, entry.first->path, entry.first->isLocal);
}

// Reuses the first source that is not playing and adds one to the host only when there is none:
// with 16 all playing, a 17th is made. Returns null if a new one is needed but the host is gone.
engine::AudioSource* AudioSoundManager::FindIdleAudioSource() {
    for (const engine::Ref<engine::AudioSource>& source : soundAudioSourceList)
        if (engine::AudioSource* s = source.Get(); s != nullptr && !s->isPlaying()) return s;
    engine::GameObject* host = GameObj.Get();
    if (host == nullptr) return nullptr;
    engine::AudioSource* created = host->AddComponent<engine::AudioSource>();
    created->SetPlayOnAwake(false);
    created->SetLoop(false);
    created->SetVolume(static_cast<float>(soundVolume) * DIVIDE_BY_100_F);
    soundAudioSourceList.emplace_back(created);
    return created;
}

} // namespace game
