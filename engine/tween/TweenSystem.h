// The player's tween runner: holds every top-level tween and advances it in the Animate phase by
// the scaled frame time (or the real one for tweens that ignore the time scale).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Player.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem final : public PlayerSystem {
public:
    explicit TweenSystem(Player& player);
    ~TweenSystem() override;

    // The running player's system (made on first use), or null when no player runs.
    static TweenSystem* Current();
    // The running player's system when it has one; never makes one (lookups and kills need none).
    static TweenSystem* Existing();

    void Add(const TweenPtr& tween);
    // Advances every playing tween; the frame hook calls it with the player's frame times.
    void Tick(float deltaTime, float unscaledDeltaTime);

    // Top-level tweens of the target: killed (after completing when asked), completed, or found.
    int32_t Kill(const void* target, bool complete = false);
    int32_t Complete(const void* target);
    int32_t KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    int32_t ActiveCount() const;

private:
    template <class F> int32_t ForTarget(const void* target, F&& action);
    void Compact();

    Player& player_;
    int32_t hook_ = 0;
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
    bool ticking_ = false;
};

} // namespace engine
