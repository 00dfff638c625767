// The simple animation component: named clips on the object tree below it, played one at a time by
// name or as its default clip, with each clip's length, the has-clip and is-playing queries, stop,
// and clip events. Advanced in the Animate phase.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace engine {

// One clip of an Animation under its state name, with its playback.
struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    std::shared_ptr<AnimationClip> owned;
    // Play time in seconds since the state started; the sampled clip time follows the wrap mode.
    double time = 0.0;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;
    bool sampled = false;

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? static_cast<float>(time / length()) : 0.0f; }
    // The state's own wrap mode, else the component's, else its clip's (Once when none is set).
    WrapMode EffectiveWrapMode(WrapMode componentMode) const;
};

class Animation : public Behaviour {
public:
    Animation() = default;
    ~Animation() override;

    // Adds `clip` under `name` (replacing a state of that name); the animation shares ownership of it in the
    // second form.
    void AddClip(AnimationClip* clip, std::string name);
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    // Removes the state of that name (stopping it).
    void RemoveClip(std::string_view name);
    AnimationClip* GetClip(std::string_view name) const;
    int32_t GetClipCount() const { return static_cast<int32_t>(states_.size()); }
    AnimationState* GetState(std::string_view name);
    const std::vector<AnimationState>& states() const { return states_; }

    // The default clip: played by Play() and, with playAutomatically, when first enabled.
    AnimationClip* clip() const { return clip_.Get(); }
    void SetClip(AnimationClip* clip) { clip_ = clip; }
    // The default clip by its state name; a name not added yet is taken when it is added.
    void SetClipByName(std::string name);
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Plays the default clip, or the named one, from its start, stopping the others; false when
    // there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Writes the pose of the playing states at their current times.
    void Sample();

    using Behaviour::Update;
    void Update(float deltaTime);

    // Raised for each clip event passed, after the frame's pose is written; the components of this
    // object that implement IAnimationEventReceiver take it too.
    Event<const AnimationEvent&>& clipEvents() { return clipEvents_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Animation"; }

private:
    int32_t Find(std::string_view name) const;
    void PutState(AnimationState state);
    void WritePose();

    std::vector<AnimationState> states_;
    Ref<AnimationClip> clip_;
    std::string pendingDefault_;
    bool autoPlayed_ = false;
    Event<const AnimationEvent&> clipEvents_;
    AnimationPose pose_; // scratch, kept to reuse its storage
};

} // namespace engine
