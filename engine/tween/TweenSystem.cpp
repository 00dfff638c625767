/*
 * Steps the running tweens once per frame from a phase hook on the player. New tweens go straight
 * into tweens_, or into added_ while a tick runs, so callbacks do not change the list being
 * walked. Stopped tweens and those taken over by a sequence stay in the list, skipped, until
 * Compact drops them and merges added_. Lookups therefore walk both lists and filter by parent and
 * active state.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/anim/AnimationSystem.h"

namespace engine {

TweenSystem::TweenSystem(Player& player) : player_(player) {
    // Animators come first in the Animate phase, so a tween can work on top of a clip's pose.
    player_.System<AnimationSystem>();
    hook_ = player_.AddPhaseHook(FramePhase::Animate, [this] {
        const TimeState& t = player_.time();
        Tick(t.deltaTime, t.unscaledDeltaTime);
    });
}

TweenSystem::~TweenSystem() {
    // The hook captured this, so it must not outlive the system.
    player_.RemovePhaseHook(hook_);
}

TweenSystem* TweenSystem::Current() {
    Player* player = Player::Current();
    return player != nullptr ? &player->System<TweenSystem>() : nullptr;
}

TweenSystem* TweenSystem::Existing() {
    Player* player = Player::Current();
    return player != nullptr ? player->FindSystem<TweenSystem>() : nullptr;
}

void TweenSystem::Add(const TweenPtr& tween) {
    if (tween == nullptr) return;
    // Tweens made while the frame's tweens run start with the next frame.
    (ticking_ ? added_ : tweens_).push_back(tween);
}

void TweenSystem::Tick(float deltaTime, float unscaledDeltaTime) {
    ticking_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.parent() != nullptr || !t.IsActive()) continue;
        t.Advance(t.ignoreTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    ticking_ = false;
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->parent() != nullptr; });
    // Appending keeps the order of adding, so when two tweens write the same value the later one
    // steps last and wins.
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
}

template <class F> int32_t TweenSystem::ForTarget(const void* target, F&& action) {
    // Tweens made without a target store null, so a null lookup would otherwise match all of them.
    if (target == nullptr) return 0;
    // Gather first: completing a tween runs callbacks that may make or kill tweens.
    std::vector<TweenPtr> found;
    for (const auto* list : {&tweens_, &added_}) {
        for (const TweenPtr& t : *list)
            if (t->target() == target && t->parent() == nullptr && t->IsActive()) found.push_back(t);
    }
    for (const TweenPtr& t : found)
        action(*t);
    // Counts the matches gathered above, including one that an earlier tween's callback has
    // stopped in the meantime.
    return static_cast<int32_t>(found.size());
}

int32_t TweenSystem::Kill(const void* target, bool complete) {
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int32_t TweenSystem::Complete(const void* target) {
    return ForTarget(target, [](Tween& t) { t.Complete(); });
}

int32_t TweenSystem::KillAll(bool complete) {
    // Works on a copy because callbacks may add tweens; those made meanwhile are not killed.
    std::vector<TweenPtr> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    int32_t n = 0;
    for (const TweenPtr& t : all) {
        if (t->parent() != nullptr || !t->IsActive()) continue;
        t->Kill(complete);
        ++n;
    }
    // Erasing would shift the entries Tick is walking by index; Tick compacts at its own end.
    if (!ticking_) Compact();
    return n;
}

bool TweenSystem::IsTweening(const void* target) const {
    for (const auto* list : {&tweens_, &added_}) {
        for (const TweenPtr& t : *list)
            if (t->target() == target && t->parent() == nullptr && t->IsActive()) return true;
    }
    return false;
}

int32_t TweenSystem::ActiveCount() const {
    int32_t n = 0;
    for (const auto* list : {&tweens_, &added_}) {
        for (const TweenPtr& t : *list)
            n += t->parent() == nullptr && t->IsActive() ? 1 : 0;
    }
    return n;
}

} // namespace engine
