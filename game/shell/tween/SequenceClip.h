// One element of a tween sequence's timeline: a start time on the sequence's clock and whether it
// has been finished (a clip finishes at most once).
#pragma once

namespace game {

class SequenceClip {
public:
    explicit SequenceClip(float startTime) : startTime(startTime) {}
    virtual ~SequenceClip() = default;

    virtual float GetInterval() const { return 0.0f; }
    // Plays the clip at a time measured from its start.
    virtual void PlayClip(float /*time*/) {}
    virtual void DoComplete() {}
    void Delay(float time) { startTime += time; }

    float startTime;
    bool finished = false;
};

} // namespace game
