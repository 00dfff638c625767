/*
 * Keeps lists of the registered Animators and Animations and updates them from a hook on the
 * player's Animate phase. Components join and leave through Add and Remove; each tick walks copies
 * of the lists. The hook captures this object, so the destructor has to take it off the player.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {

namespace {
template <class T> void AddOnce(std::vector<Ref<T>>& list, T* item) {
    // A second entry for the same item would advance it twice per frame.
    for (const Ref<T>& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}
template <class T> void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    // Entries whose object is gone are swept out along the way.
    std::erase_if(list, [item](const Ref<T>& r) { return r.Get() == item || !r; });
}
// A copy, so players enabled or disabled by events during the pass change only the next one.
template <class T> void TickAll(const std::vector<Ref<T>>& list, float dt) {
    const std::vector<Ref<T>> copy = list;
    for (const Ref<T>& r : copy) {
        T* item = r.Get();
        // Checked right before each update, because an earlier one in the same pass may have
        // destroyed or disabled this item.
        if (item != nullptr && item->isActiveAndEnabled()) item->Update(dt);
    }
}
} // namespace

AnimationSystem::AnimationSystem(Player& player) : player_(player) {
    hook_ = player_.AddPhaseHook(FramePhase::Animate, [this] { Tick(player_.time().deltaTime); });
}

AnimationSystem::~AnimationSystem() {
    player_.RemovePhaseHook(hook_);
}

AnimationSystem* AnimationSystem::Current() {
    Player* player = Player::Current();
    return player != nullptr ? &player->System<AnimationSystem>() : nullptr;
}

AnimationSystem* AnimationSystem::Existing() {
    Player* player = Player::Current();
    return player != nullptr ? player->FindSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* animator) {
    AddOnce(animators_, animator);
}
void AnimationSystem::Remove(Animator* animator) {
    RemoveFrom(animators_, animator);
}
void AnimationSystem::Add(Animation* animation) {
    AddOnce(animations_, animation);
}
void AnimationSystem::Remove(Animation* animation) {
    RemoveFrom(animations_, animation);
}

void AnimationSystem::Tick(float deltaTime) {
    // Animators run first, so where both drive the same property the Animation's write comes last.
    TickAll(animators_, deltaTime);
    TickAll(animations_, deltaTime);
}

} // namespace engine
