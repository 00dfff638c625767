// A sound player on a game object: one clip, played once or looping at a volume, started and
// stopped by scripts. Its playing state and play time follow the engine's unscaled clock, so a
// run stepped with a fake clock sees exactly what a player would hear, and when.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;
    const char* TypeName() const override { return "AudioSource"; }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // 0 to 1; values outside are clamped.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning (again, when it plays). Without a clip, or on a disabled
    // source, nothing plays (the latter with a warning).
    void Play();
    void Stop();
    // True from Play until Stop, or until the clip's length has passed on the clock when it
    // does not loop.
    bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For the audio system: the mixer channel while playing, and the clock time of the start.
    int32_t channel() const { return channel_; }
    double startTime() const { return startTime_; }
    // The clip ran out: not playing any more, channel given back.
    void Finish();

private:
    double Elapsed() const;
    float EffectiveVolume() const;
    void EndPlay(bool reachedEnd);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    double startTime_ = 0.0;
    int32_t channel_ = -1;
    friend class AudioSystem;
};

} // namespace engine
