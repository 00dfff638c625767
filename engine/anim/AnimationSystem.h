// The player's animation runner: advances every enabled Animator and Animation in the Animate
// phase by the scaled frame time, and writes their poses.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Player.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem final : public PlayerSystem {
public:
    explicit AnimationSystem(Player& player);
    ~AnimationSystem() override;

    // The running player's system (made on first use), or null when no player runs.
    static AnimationSystem* Current();
    // The running player's system when it has one; never makes one (for removals at teardown).
    static AnimationSystem* Existing();

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);
    void Tick(float deltaTime);

private:
    Player& player_;
    int32_t hook_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

} // namespace engine
