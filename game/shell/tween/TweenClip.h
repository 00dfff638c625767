// A tween on a sequence's timeline: played at the sequence's time with its own ease, started from
// the target's value at its first play, and finished once. A tween whose target is gone counts as
// finished and writes nothing, so the rest of the sequence goes on.
#pragma once

#include <memory>

#include "game/shell/tween/SequenceClip.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenClip : public SequenceClip {
public:
    TweenClip(float startTime, std::shared_ptr<TweenBase> tween) : SequenceClip(startTime), tween(std::move(tween)) {}

    float GetInterval() const override { return tween->interval(); }
    void PlayClip(float time) override;
    void DoComplete() override;

    std::shared_ptr<TweenBase> tween;

private:
    // Finishes the clip silently when the tween's target was destroyed.
    bool DropIfDead();
};

} // namespace game
