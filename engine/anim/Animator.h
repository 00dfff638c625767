// Animators: clips played by state name on the object tree below the animator, with cross-fades,
// a speed, clip events and state queries. One layer (0); the states and the default state come
// from code or from the prefab. Advanced in the Animate phase; Update(0) shows a new state's first
// pose at once.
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

struct AnimatorStateInfo {
    std::string name;
    // Seconds of one pass of the state's clip, scaled by the state's speed.
    float length = 0.0f;
    // Passes played: 0.5 halfway through the first, 1.25 a quarter into the second (looping clips).
    float normalizedTime = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    ~Animator() override;

    // A state playing `clip`; the animator shares ownership of the clip in the second form. A state of the
    // same name is replaced.
    void AddState(std::string stateName, AnimationClip* clip, float speed = 1.0f);
    void AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
    bool HasState(int32_t layer, std::string_view stateName) const;
    // The state played when the animator is enabled (again).
    const std::string& defaultState() const { return defaultState_; }
    void SetDefaultState(std::string stateName) { defaultState_ = std::move(stateName); }

    // Switches to the state at once, from `normalizedTime` passes into it; the pose follows at the
    // next update. An unknown state is a warning and changes nothing.
    void Play(std::string_view stateName, int32_t layer = 0, float normalizedTime = 0.0f);
    // Blends from the current state into this one over a part of the new state's length (or over
    // seconds). A cross-fade to the state already playing alone does nothing.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = 0,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int32_t layer = 0,
                              float fixedTimeOffset = 0.0f);

    using Behaviour::Update;
    // Advances by deltaTime seconds (times the speed), writes the pose and raises the events passed.
    void Update(float deltaTime);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The state being faded into; an empty info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int32_t layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    // A state plays and has not reached the end of a clip that does not loop.
    bool isPlaying() const;

    // Raised for each clip event passed, after the frame's pose is written; the components of this
    // object that implement IAnimationEventReceiver take it too.
    Event<const AnimationEvent&>& clipEvents() { return clipEvents_; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Animator"; }

private:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        std::shared_ptr<AnimationClip> owned;
        float speed = 1.0f;
    };
    struct Playing {
        int32_t state = -1;
        double time = 0.0; // play time in clip seconds
        bool sampled = false;
    };

    int32_t FindState(std::string_view stateName) const;
    bool CheckLayer(int32_t layer, const char* operation) const;
    // The state's index for an operation on it, or -1 after a warning.
    int32_t StateFor(int32_t layer, std::string_view stateName, const char* operation) const;
    void PutState(State state);
    void Advance(Playing& p, double dt, std::vector<AnimationEvent>& events) const;
    AnimatorStateInfo Info(const Playing& p) const;
    AnimationClip* ClipOf(const Playing& p) const;
    float TransitionWeight() const;
    void StartFade(int32_t state, double seconds, double offsetSeconds);

    std::vector<State> states_;
    std::string defaultState_;
    Playing current_;
    Playing next_;
    double fadeDuration_ = 0.0;
    double fadeElapsed_ = 0.0;
    bool inTransition_ = false;
    bool defaultPlayed_ = false;
    bool wasDisabled_ = false;
    float speed_ = 1.0f;
    Event<const AnimationEvent&> clipEvents_;
    AnimationPose pose_; // scratch, kept to reuse its storage
};

} // namespace engine
