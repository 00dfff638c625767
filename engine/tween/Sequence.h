// A timeline of tweens, intervals and callbacks played as one tween: tweens appended one after
// another, joined to the last appended one, or inserted at a time. The sequence owns its tweens'
// timing; they start (and read their start values) when the timeline reaches them.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    // At the end of the timeline so far.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the last appended (or joined, or inserted) tween.
    Sequence& Join(const TweenPtr& tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action<> callback);
    Sequence& InsertCallback(float time, Action<> callback);

    int32_t entryCount() const { return static_cast<int32_t>(entries_.size()); }

protected:
    void Apply(double progress, int32_t loop) override;
    void OnFinished() override;

private:
    struct Entry {
        double start = 0.0;
        TweenPtr tween;
        Action<> callback;
        bool fired = false;
    };
    bool CanAdd(const TweenPtr& tween) const;
    void Place(double start, const TweenPtr& tween);
    void DriveTo(double time);
    void Rewind();

    std::vector<Entry> entries_;
    double length_ = 0.0;
    double lastPlaced_ = 0.0;
    double lastTime_ = 0.0;
    int32_t lastLoop_ = 0;
    bool sorted_ = false;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine
