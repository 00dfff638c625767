/*
 * Keeps a source's playing state on the unscaled clock and tells the audio system when a play
 * starts, ends or changes volume. A start goes through Play, and an end through EndPlay, whether
 * it was stopped or ran out. Calls that may begin sound use AudioSystem::Current, which can create
 * the system, while the rest use Existing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves a running play undisturbed.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_)
        if (AudioSystem* system = AudioSystem::Existing()) system->VolumeChanged(*this);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (playing_)
        if (AudioSystem* system = AudioSystem::Existing()) system->VolumeChanged(*this);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + gameObject()->name() + ": a disabled source cannot play");
        return;
    }
    // Ends the old play first, so its record is closed and its channel is free before Started
    // takes one.
    if (playing_) EndPlay(false);
    // Must come before Started, which hands the clip's chunk to the device.
    if (clip_->chunk() == nullptr) clip_->LoadAudioData();
    playing_ = true;
    startTime_ = Time::unscaledTime();
    if (AudioSystem* system = AudioSystem::Current()) system->Started(*this);
}

void AudioSource::Stop() {
    if (playing_) EndPlay(false);
}

void AudioSource::Finish() {
    if (playing_) EndPlay(true);
}

void AudioSource::EndPlay(bool reachedEnd) {
    // A clip that ran out ends at its exact length, not at the frame that noticed: started at 2.0
    // with 0.5 s, it ends at 2.5 even if the tick comes at 2.51.
    const double end = reachedEnd && clip_ ? startTime_ + clip_->lengthExact() : Time::unscaledTime();
    playing_ = false;
    if (AudioSystem* system = AudioSystem::Existing()) system->Ended(*this, end);
    // Cleared last, because Ended reads the channel to halt and release it.
    channel_ = -1;
}

double AudioSource::Elapsed() const {
    return std::max(0.0, Time::unscaledTime() - startTime_);
}

// The clock is a sum of frame times, so an end that falls on a frame boundary may come out a
// rounding error short of it; that still counts as the end.
constexpr double kClockSlack = 1e-9;

// Can turn false while playing_ is still set; the channel stays taken until the next Tick calls
// Finish.
bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    return loop_ || Elapsed() + kClockSlack < clip_->lengthExact();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    const double length = clip_->lengthExact();
    const double elapsed = Elapsed();
    // A 0.5 s loop that is 1.25 s in reports 0.25; the length check keeps fmod from dividing by
    // zero.
    return static_cast<float>(loop_ && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

float AudioSource::EffectiveVolume() const {
    return mute_ ? 0.0f : volume_;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_ && !playing_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
