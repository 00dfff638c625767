/*
 * Plays clips held as named states and blends two of them during a cross-fade. Play and the
 * CrossFade methods turn a name into an index into states_ and set up current_ and next_; Update
 * then moves their times, adds the clips to pose_ by weight, writes the pose and lastly raises the
 * events passed. Play times are kept unwrapped in clip seconds, and the clip's wrap mode is
 * applied when sampling. Unknown names and layers leave playback as it is.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/log/Log.h"

namespace engine {

Animator::~Animator() = default;

// Replacing in place and appending at the end keep existing indexes valid, which current_ and
// next_ rely on. A state replaced while it plays carries on at the same time with the new clip and
// speed.
void Animator::PutState(State state) {
    for (State& s : states_) {
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
}

void Animator::AddState(std::string stateName, AnimationClip* clip, float speed) {
    PutState(State{std::move(stateName), Ref<AnimationClip>(clip), nullptr, speed});
}

// Playback reads the clip through the Ref; `owned` is there to keep the clip alive as long as the
// state holds it.
void Animator::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, float speed) {
    AnimationClip* raw = clip.get();
    PutState(State{std::move(stateName), Ref<AnimationClip>(raw), std::move(clip), speed});
}

int32_t Animator::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int32_t>(i);
    return -1;
}

bool Animator::CheckLayer(int32_t layer, const char* operation) const {
    if (layer == 0) return true;
    Log::Warning(std::string("Animator.") + operation + ": only layer 0 exists, not " +
                 std::to_string(layer));
    return false;
}

// The layer is tested first, so a bad layer together with an unknown name logs one warning, not
// two.
int32_t Animator::StateFor(int32_t layer, std::string_view stateName, const char* operation) const {
    if (!CheckLayer(layer, operation)) return -1;
    const int32_t index = FindState(stateName);
    if (index < 0)
        Log::Warning(std::string("Animator.") + operation + ": " + name() + " has no state " +
                     std::string(stateName));
    return index;
}

bool Animator::HasState(int32_t layer, std::string_view stateName) const {
    return layer == 0 && FindState(stateName) >= 0;
}

// Null when nothing plays (state -1) or when the state has no clip, so callers have to check the
// result.
AnimationClip* Animator::ClipOf(const Playing& p) const {
    if (p.state < 0 || p.state >= static_cast<int32_t>(states_.size())) return nullptr;
    return states_[p.state].clip.Get();
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    const int32_t index = StateFor(layer, stateName, "Play");
    if (index < 0) return;
    AnimationClip* clip = states_[index].clip.Get();
    // A start of 0.5 in a 2 s clip becomes 1.0 clip seconds. `sampled` is false so that the first
    // Advance tells CollectEvents that the starting point is new; an event at time 0 depends on
    // this.
    current_ =
        Playing{index, clip != nullptr ? static_cast<double>(normalizedTime) * clip->length() : 0.0, false};
    next_ = Playing{};
    inTransition_ = false;
    defaultPlayed_ = true;
}

// With nothing to fade from, or no time to fade in, the new state takes over at once. A fade
// interrupted below weight 0.5 starts again from current_, and the state in next_ is dropped.
void Animator::StartFade(int32_t state, double seconds, double offsetSeconds) {
    defaultPlayed_ = true;
    if (current_.state < 0 || seconds <= 0.0) {
        current_ = Playing{state, offsetSeconds, false};
        next_ = Playing{};
        inTransition_ = false;
        return;
    }
    // A fade interrupted past its middle continues from the state it was fading into.
    if (inTransition_ && TransitionWeight() >= 0.5f) current_ = next_;
    // With A fading to B at weight 0.7, B has just become current, so a new fade to B ends here
    // and B keeps its time. At 0.3, A is still current and B starts again from the offset. next_
    // may keep old values, but it is read only while inTransition_ is set.
    if (current_.state == state) {
        inTransition_ = false;
        return;
    }
    next_ = Playing{state, offsetSeconds, false};
    fadeDuration_ = seconds;
    fadeElapsed_ = 0.0;
    inTransition_ = true;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer,
                         float normalizedTimeOffset) {
    const int32_t index = StateFor(layer, stateName, "CrossFade");
    if (index < 0) return;
    AnimationClip* clip = states_[index].clip.Get();
    const double len = clip != nullptr ? clip->length() : 0.0;
    // A quarter of a 2 s clip is a 0.5 s fade at state speed 1 and 0.25 s at speed 2. Speed 0
    // counts as 1 to avoid dividing by zero. A missing clip has length 0, which makes StartFade
    // switch at once.
    const double speed = std::abs(states_[index].speed) > 0.0f ? std::abs(states_[index].speed) : 1.0;
    StartFade(index, normalizedTransitionDuration * len / speed, normalizedTimeOffset * len);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int32_t layer,
                                    float fixedTimeOffset) {
    const int32_t index = StateFor(layer, stateName, "CrossFadeInFixedTime");
    if (index < 0) return;
    StartFade(index, seconds, fixedTimeOffset);
}

// Share of the incoming state, from 0 to 1. It is 0 outside a fade, which leaves the current state
// its full weight of 1.
float Animator::TransitionWeight() const {
    if (!inTransition_) return 0.0f;
    return fadeDuration_ > 0.0 ? static_cast<float>(std::min(1.0, fadeElapsed_ / fadeDuration_)) : 1.0f;
}

void Animator::Advance(Playing& p, double dt, std::vector<AnimationEvent>& events) const {
    AnimationClip* clip = ClipOf(p);
    if (clip == nullptr) return;
    const double from = p.time;
    // Not wrapped at the clip's end: 1.25 s into a 1 s loop stays 1.25, so passes can be counted.
    // A negative speed stops at 0.
    p.time = std::max(0.0, p.time + dt * states_[p.state].speed);
    clip->CollectEvents(from, p.time, !p.sampled, clip->wrapMode(), events);
    p.sampled = true;
}

void Animator::Update(float deltaTime) {
    // The FindState test keeps an empty or unknown default from logging a warning every frame.
    if (current_.state < 0 && !defaultPlayed_ && FindState(defaultState_) >= 0) Play(defaultState_);
    if (current_.state < 0 || gameObject() == nullptr) return;
    const double dt = static_cast<double>(deltaTime) * speed_;
    std::vector<AnimationEvent> events;
    Advance(current_, dt, events);
    float w = 0.0f;
    if (inTransition_) {
        Advance(next_, dt, events);
        // The absolute value lets a fade complete even when the animator runs backwards. The
        // animator's speed counts here: at speed 2 a 0.5 s fade is over in 0.25 s of frame time.
        fadeElapsed_ += std::abs(dt);
        w = TransitionWeight();
    }
    if (AnimationClip* clip = ClipOf(current_)) {
        pose_.AddClip(*clip, clip->TimeAt(current_.time, clip->wrapMode()), 1.0f - w, *gameObject());
    }
    if (inTransition_) {
        if (AnimationClip* clip = ClipOf(next_)) {
            pose_.AddClip(*clip, clip->TimeAt(next_.time, clip->wrapMode()), w, *gameObject());
        }
        // Comes after both clips were added, so this frame shows the new state at full weight and
        // the next one plays it alone.
        if (w >= 1.0f) {
            current_ = next_;
            next_ = Playing{};
            inTransition_ = false;
        }
    }
    pose_.Apply();
    // Handlers run last, when this frame's pose and states are settled, so a Play from one of them
    // takes effect in the next update. The object is looked up again for each event because a
    // handler has run in between.
    for (const AnimationEvent& e : events) {
        clipEvents_.Invoke(e);
        if (gameObject() != nullptr) IAnimationEventReceiver::Deliver(*gameObject(), e);
    }
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    AnimationClip* clip = ClipOf(p);
    if (p.state < 0) return info;
    const State& s = states_[p.state];
    info.name = s.name;
    info.speed = s.speed;
    if (clip != nullptr) {
        const float len = clip->length();
        // A 2 s clip at speed 2 reports 1 s, and at speed 0 its plain length. A clip of length 0
        // counts as one finished pass.
        info.length = std::abs(s.speed) > 0.0f ? len / std::abs(s.speed) : len;
        info.normalizedTime = len > 0.0f ? static_cast<float>(p.time / len) : 1.0f;
        info.loop = clip->isLooping();
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    return CheckLayer(layer, "GetCurrentAnimatorStateInfo") ? Info(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    // CheckLayer stands first in the condition so that a bad layer warns even outside a fade.
    return CheckLayer(layer, "GetNextAnimatorStateInfo") && inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int32_t layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorClipInfo")) return {};
    AnimationClip* clip = ClipOf(current_);
    if (clip == nullptr) return {};
    return {AnimatorClipInfo{clip, 1.0f - TransitionWeight()}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int32_t layer) const {
    if (!CheckLayer(layer, "GetNextAnimatorClipInfo") || !inTransition_) return {};
    AnimationClip* clip = ClipOf(next_);
    if (clip == nullptr) return {};
    return {AnimatorClipInfo{clip, TransitionWeight()}};
}

bool Animator::IsInTransition(int32_t layer) const {
    return layer == 0 && inTransition_;
}

// True throughout a fade, whatever the clips are. Speeds are not looked at, so a clip halted
// midway at speed 0 still counts as playing.
bool Animator::isPlaying() const {
    if (!isActiveAndEnabled()) return false;
    if (inTransition_) return true;
    AnimationClip* clip = ClipOf(current_);
    if (clip == nullptr) return false;
    return clip->isLooping() || current_.time < clip->length();
}

// Without a usable default state, the state that was playing resumes at the time it had.
void Animator::OnEnable() {
    // Enabled again, an animator with a default state starts over from it.
    if ((current_.state < 0 || wasDisabled_) && FindState(defaultState_) >= 0) Play(defaultState_);
    wasDisabled_ = false;
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
}

void Animator::OnDisable() {
    wasDisabled_ = true;
    if (AnimationSystem* system = AnimationSystem::Existing()) system->Remove(this);
}

} // namespace engine
