/*
 * Plays named clips on a game object. Playing a name enables its state and rewinds it; Update then
 * advances the enabled states, gathers the events they pass, writes the pose and raises the events
 * last. States sit in a vector searched by name, so a pointer or index to one holds only until a
 * clip is added or removed. Enabling the component adds it to the current animation system, and
 * disabling takes it out.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"

namespace engine {

// The result is never Default, so callers can compare it with Once directly. With the state on
// Default, the component on Loop and the clip on Once, the answer is Loop.
WrapMode AnimationState::EffectiveWrapMode(WrapMode componentMode) const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (componentMode != WrapMode::Default) return componentMode;
    return clip && clip->wrapMode() != WrapMode::Default ? clip->wrapMode() : WrapMode::Once;
}

Animation::~Animation() = default;

int32_t Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

void Animation::SetClipByName(std::string name) {
    if (AnimationClip* found = GetClip(name)) {
        clip_ = found;
        pendingDefault_.clear();
    } else {
        // The earlier default stays in clip_ until PutState receives a clip of this name.
        pendingDefault_ = std::move(name);
    }
}

// Both AddClip forms end here. A replacing state arrives disabled and at time 0, so replacing a
// clip that is playing stops it.
void Animation::PutState(AnimationState state) {
    // Settled before the state is moved into the vector, as its name and clip are still needed
    // here.
    if (!pendingDefault_.empty() && state.name == pendingDefault_) {
        clip_ = state.clip;
        pendingDefault_.clear();
    }
    if (const int32_t i = Find(state.name); i >= 0) {
        states_[i] = std::move(state);
    } else {
        states_.push_back(std::move(state));
    }
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (clip == nullptr) return;
    AnimationState state;
    state.name = std::move(name);
    state.clip = clip;
    PutState(std::move(state));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (clip == nullptr) return;
    AnimationState state;
    state.name = std::move(name);
    state.owned = std::move(clip);
    // Taken from state.owned because the move above has emptied the parameter.
    state.clip = state.owned.get();
    PutState(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    if (const int32_t i = Find(name); i >= 0) states_.erase(states_.begin() + i);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const int32_t i = Find(name);
    return i >= 0 ? states_[i].clip.Get() : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    const int32_t i = Find(name);
    return i >= 0 ? &states_[i] : nullptr;
}

bool Animation::Play() {
    AnimationClip* def = clip_.Get();
    if (def == nullptr) return false;
    // The default clip plays under its state when it has one, else under its own name.
    for (const AnimationState& s : states_)
        if (s.clip.Get() == def) return Play(s.name);
    // Reached when no state holds the default clip; a state already using the clip's own name is
    // replaced.
    AddClip(def, def->name());
    return Play(def->name());
}

bool Animation::Play(std::string_view name) {
    const int32_t index = Find(name);
    // Checked before the others are disabled, so a failed call leaves the current playback
    // running.
    if (index < 0 || !states_[index].clip) return false;
    for (AnimationState& s : states_)
        s.enabled = false;
    AnimationState& s = states_[index];
    s.enabled = true;
    s.time = 0.0;
    // Makes the next Update count events exactly at the start time, which it otherwise takes as
    // already passed.
    s.sampled = false;
    autoPlayed_ = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const int32_t i = Find(name);
    return i >= 0 && states_[i].enabled;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::Sample() {
    WritePose();
}

void Animation::WritePose() {
    if (gameObject() == nullptr) return;
    for (const AnimationState& s : states_) {
        if (!s.enabled || !s.clip) continue;
        pose_.AddClip(*s.clip, s.clip->TimeAt(s.time, s.EffectiveWrapMode(wrapMode)), 1.0f, *gameObject());
    }
    pose_.Apply();
}

void Animation::Update(float deltaTime) {
    std::vector<AnimationEvent> events;
    std::vector<size_t> finished;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled || !s.clip) continue;
        const WrapMode mode = s.EffectiveWrapMode(wrapMode);
        const double from = s.time;
        // A negative speed stops at 0: time 0.1 with a step of 0.2 at speed -1 gives 0, not -0.1.
        // Going backwards collects no events, since the end then lies before the start.
        s.time = std::max(0.0, s.time + static_cast<double>(deltaTime) * s.speed);
        s.clip->CollectEvents(from, s.time, !s.sampled, mode, events);
        s.sampled = true;
        // Only noted here, because WritePose skips disabled states and would miss the last pose.
        // ClampForever is not listed, so it stays enabled and holds its end.
        if (mode == WrapMode::Once && s.time >= s.clip->length()) finished.push_back(i);
    }
    // A clip played once shows its last pose, then stops and rewinds.
    WritePose();
    for (size_t i : finished) {
        states_[i].enabled = false;
        states_[i].time = 0.0;
    }
    // The events are copies in a local vector and the loops over states_ are done, so a handler
    // may play, add or remove clips without upsetting this loop.
    for (const AnimationEvent& e : events) {
        clipEvents_.Invoke(e);
        if (gameObject() != nullptr) IAnimationEventReceiver::Deliver(*gameObject(), e);
    }
}

void Animation::Start() {
    // Play sets autoPlayed_ when it succeeds, from OnEnable or from a caller, so a clip already
    // started is not rewound here.
    if (playAutomatically && !autoPlayed_) Play();
}

// With playAutomatically and a default clip set, each enabling plays that clip from its start
// again.
void Animation::OnEnable() {
    if (playAutomatically && clip_) Play();
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
}

void Animation::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Existing()) system->Remove(this);
}

} // namespace engine
