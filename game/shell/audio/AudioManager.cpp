/*
 * Forwards sound and music calls to the two audio parts and bridges the time before they have a
 * host. Until Initialize runs, setters queue their values in pending_, getters answer from the
 * newest queued value of their setting or else from the part, and play requests are dropped.
 * Initialize brings up the listener, the clip table and both parts, then replays the queue. After
 * that the queue stays empty and calls go straight to the parts.
 */
#include "game/shell/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/audio/AudioConfigMgr.h"

namespace game {

void AudioManager::Initialize() {
    if (initialized_) {
        LogUtil::LogWarning("AudioManager is initialized already.", LogModule::AudioModule);
        return;
    }
    engine::GameObject* host = GameObj();
    if (host->GetComponent<engine::AudioListener>() == nullptr) host->AddComponent<engine::AudioListener>();
    // The clip table has to be filled before the sound part starts, because that part preloads
    // ui_click.
    AudioConfigMgr::Initialize();
    audioMusicManager.Initialize(host);
    audioSoundManager.Initialize(host);
    initialized_ = true;
    // The queue is emptied before the values are applied, so a getter called meanwhile reads the
    // part and not a queued value.
    const std::vector<PendingSetting> pending = std::move(pending_);
    pending_.clear();
    // Each queued value is replayed, not just the last of its kind, since a volume can move the
    // switch: 0 then 30 leaves effects on, 30 then 0 leaves them off.
    for (const PendingSetting& setting : pending)
        Apply(setting);
}

// Switches travel as 0 or 1 in the same integer that carries a volume.
void AudioManager::Apply(const PendingSetting& InSetting) {
    switch (InSetting.setting) {
    case Setting::SoundSwitch:
        audioSoundManager.SetSoundSwitch(InSetting.value != 0);
        break;
    case Setting::SoundVolume:
        audioSoundManager.SetSoundVolume(InSetting.value);
        break;
    case Setting::MusicSwitch:
        audioMusicManager.SetMusicSwitch(InSetting.value != 0);
        break;
    case Setting::MusicVolume:
        audioMusicManager.SetMusicVolume(InSetting.value);
        break;
    }
}

// False means the manager is running and the caller must set the value on the part itself.
bool AudioManager::Defer(Setting InSetting, int32_t InValue) {
    if (initialized_) return false;
    pending_.push_back({InSetting, InValue});
    return true;
}

// Scans from the newest entry, so a volume of 40 queued before one of 60 reads as 60. The pointer
// reaches into pending_ and may dangle after the next push.
const AudioManager::PendingSetting* AudioManager::LastPending(Setting InSetting) const {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->setting == InSetting) return &*it;
    return nullptr;
}

// Before Initialize the parts have no host, and their switches read off, so nothing plays.
bool AudioManager::Ready() const {
    return initialized_;
}

bool AudioManager::MusicSwitch() const {
    if (const PendingSetting* p = LastPending(Setting::MusicSwitch)) return p->value != 0;
    return audioMusicManager.MusicSwitch();
}

void AudioManager::SetMusicSwitch(bool InValue) {
    if (!Defer(Setting::MusicSwitch, InValue ? 1 : 0)) audioMusicManager.SetMusicSwitch(InValue);
}

int32_t AudioManager::MusicVolume() const {
    if (const PendingSetting* p = LastPending(Setting::MusicVolume)) return p->value;
    return audioMusicManager.MusicVolume();
}

void AudioManager::SetMusicVolume(int32_t InValue) {
    if (!Defer(Setting::MusicVolume, InValue)) audioMusicManager.SetMusicVolume(InValue);
}

// A request made before Initialize is lost, not queued as the settings are.
void AudioManager::PlayMusic(SoundId InKey) {
    if (Ready()) audioMusicManager.PlayMusic(InKey);
}

void AudioManager::StopAndReleaseMusic() {
    audioMusicManager.StopAndReleaseMusic();
}

void AudioManager::PlayRemoteMusic(const std::string& InRemoteKey, const std::string& InMusicName) {
    if (Ready()) audioMusicManager.PlayRemoteMusic(InRemoteKey, InMusicName);
}

void AudioManager::StopAndReleaseRemoteMusic() {
    audioMusicManager.StopAndReleaseRemoteMusic();
}

bool AudioManager::SoundSwitch() const {
    if (const PendingSetting* p = LastPending(Setting::SoundSwitch)) return p->value != 0;
    return audioSoundManager.SoundSwitch();
}

void AudioManager::SetSoundSwitch(bool InValue) {
    if (!Defer(Setting::SoundSwitch, InValue ? 1 : 0)) audioSoundManager.SetSoundSwitch(InValue);
}

int32_t AudioManager::SoundVolume() const {
    if (const PendingSetting* p = LastPending(Setting::SoundVolume)) return p->value;
    return audioSoundManager.SoundVolume();
}

void AudioManager::SetSoundVolume(int32_t InValue) {
    if (!Defer(Setting::SoundVolume, InValue)) audioSoundManager.SetSoundVolume(InValue);
}

void AudioManager::PlaySound(SoundId InKey, bool InIsLoop) {
    if (Ready()) audioSoundManager.PlaySound(InKey, InIsLoop);
}

void AudioManager::StopSound(SoundId InKey) {
    audioSoundManager.StopSound(InKey);
}

void AudioManager::PlayRemoteSound(const std::string& InKey, const std::string& InSoundName, bool InIsLoop) {
    if (Ready()) audioSoundManager.PlayRemoteSound(InKey, InSoundName, InIsLoop);
}

void AudioManager::StopRemoteSound(const std::string& InKey, const std::string& InSoundName) {
    audioSoundManager.StopRemoteSound(InKey, InSoundName);
}

} // namespace game
