/*
 * Maps playing sources to mixer channels and keeps the history of plays. A source calls Started,
 * which takes a channel, starts the device and opens a record; Ended closes that record and
 * releases the channel. Tick runs as a frame hook and finishes the sources whose time is up, which
 * leads back into Ended. Volumes sent to the device are zero while no listener is enabled.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(Player& player) : player_(player) {
    hook_ = player_.AddPhaseHook(FramePhase::Animate, [this] { Tick(); });
}

AudioSystem::~AudioSystem() {
    for (const Ref<AudioSource>& source : playing_)
        if (AudioSource* s = source.Get()) AudioDevice::Halt(s->channel());
    // The hook's lambda holds this, so it must not outlive the system.
    player_.RemovePhaseHook(hook_);
}

AudioSystem* AudioSystem::Current() {
    Player* player = Player::Current();
    return player != nullptr ? &player->System<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::Existing() {
    Player* player = Player::Current();
    return player != nullptr ? player->FindSystem<AudioSystem>() : nullptr;
}

// Also leaves out sources whose clip has run out on the clock but which Tick has not finished yet.
std::vector<AudioSource*> AudioSystem::Playing() const {
    std::vector<AudioSource*> out;
    for (const Ref<AudioSource>& source : playing_)
        if (AudioSource* s = source.Get(); s != nullptr && s->isPlaying()) out.push_back(s);
    return out;
}

void AudioSystem::Tick() {
    // A copy: finishing a source edits the list.
    const std::vector<Ref<AudioSource>> sources = playing_;
    for (const Ref<AudioSource>& source : sources) {
        AudioSource* s = source.Get();
        if (s != nullptr && s->playing_ && !s->isPlaying()) s->Finish();
    }
    // Drops references to sources that no longer exist.
    std::erase_if(playing_, [](const Ref<AudioSource>& r) { return !r; });
}

void AudioSystem::StopClip(const AudioClip& clip) {
    // Copied because Stop reaches Ended, which erases from playing_.
    const std::vector<Ref<AudioSource>> sources = playing_;
    for (const Ref<AudioSource>& source : sources)
        if (AudioSource* s = source.Get(); s != nullptr && s->clip().get() == &clip) s->Stop();
}

// Hands out the lowest free number: with 0 and 2 taken it returns 1, and with all taken the list
// grows by one.
int32_t AudioSystem::TakeChannel() {
    auto free = std::find(channelUsed_.begin(), channelUsed_.end(), false);
    if (free == channelUsed_.end()) {
        channelUsed_.push_back(true);
        return static_cast<int32_t>(channelUsed_.size()) - 1;
    }
    *free = true;
    return static_cast<int32_t>(free - channelUsed_.begin());
}

void AudioSystem::Started(AudioSource& source) {
    source.channel_ = TakeChannel();
    playing_.emplace_back(&source);
    const AudioClip& clip = *source.clip();
    AudioDevice::Play(source.channel_, clip.chunk(), source.loop(), hasListener() ? source.EffectiveVolume() : 0.0f);
    // Records the source's own volume, even when mute or a missing listener makes the play silent.
    records_.push_back({clip.name(), source.GetInstanceID(), source.startTime(), std::nullopt, source.loop(),
                        source.volume()});
    while (records_.size() > kMaxRecords) records_.pop_front();
}

void AudioSystem::Ended(AudioSource& source, double endTime) {
    const int32_t id = source.GetInstanceID();
    // Searches from the newest record, since a source has one for each play; if the open record
    // was already dropped at the limit, nothing is stamped.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->source == id && !it->end) {
            it->end = endTime;
            break;
        }
    }
    const int32_t channel = source.channel();
    if (channel >= 0) {
        AudioDevice::Halt(channel);
        if (channel < static_cast<int32_t>(channelUsed_.size())) channelUsed_[channel] = false;
    }
    std::erase_if(playing_, [&source](const Ref<AudioSource>& r) { return !r || r.Get() == &source; });
}

void AudioSystem::VolumeChanged(AudioSource& source) {
    AudioDevice::SetVolume(source.channel(), hasListener() ? source.EffectiveVolume() : 0.0f);
}

void AudioSystem::ListenerEnabled(bool enabled) {
    // Held at zero, so a disable without a matching enable cannot make the count negative.
    listeners_ = std::max(0, listeners_ + (enabled ? 1 : -1));
    ApplyVolumes();
}

void AudioSystem::ApplyVolumes() {
    for (const Ref<AudioSource>& source : playing_)
        if (AudioSource* s = source.Get()) VolumeChanged(*s);
}

} // namespace engine
