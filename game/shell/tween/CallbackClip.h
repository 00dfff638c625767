// A callback on a sequence's timeline: run once, in the first frame the sequence's time reaches its
// start, or when the sequence completes, whichever comes first.
#pragma once

#include "engine/core/Action.h"
#include "game/shell/tween/SequenceClip.h"

namespace game {

class CallbackClip : public SequenceClip {
public:
    CallbackClip(float startTime, engine::Action<> callback) : SequenceClip(startTime), callback(std::move(callback)) {}

    void DoComplete() override {
        if (finished) return;
        finished = true;
        if (callback) callback();
    }

    engine::Action<> callback;
};

} // namespace game
