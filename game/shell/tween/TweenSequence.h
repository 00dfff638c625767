// A tween that plays other tweens and callbacks on one timeline: an append chain (each clip after
// the previous one) and clips inserted at absolute times. A tween added to a sequence leaves the
// manager and is driven by the sequence alone. A sequence runs once.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "game/shell/tween/SequenceClip.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenSequence : public TweenBase {
public:
    TweenSequence(engine::Object* owner, float interval) : TweenBase(owner, interval) {}

    TweenSequence& AppendTween(const std::shared_ptr<TweenBase>& tween);
    TweenSequence& AppendCallback(const engine::Action<>& action);
    TweenSequence& InsertTween(float startTime, const std::shared_ptr<TweenBase>& tween);
    TweenSequence& InsertCallback(float startTime, const engine::Action<>& callback);
    // Starts the tween with the last appended clip; without appended clips the tween is dropped.
    TweenSequence& JoinTween(const std::shared_ptr<TweenBase>& tween);
    TweenSequence& PrependTween(const std::shared_ptr<TweenBase>& tween);
    TweenSequence& PrependCallback(const engine::Action<>& action);
    TweenSequence& PrependInterval(float time);

    // Plays the clips at the sequence's time; the progress is not used.
    void DoUpdate(float progress) override;
    // Finishes every clip not yet finished: appended ones first, then inserted ones, in order.
    void Complete() override;
    void SetFromCurValueStart(bool /*isOn*/) override {}

    float appendInterval() const { return appendInterval_; }
    const std::vector<std::unique_ptr<SequenceClip>>& appendList() const { return appendList_; }
    const std::vector<std::unique_ptr<SequenceClip>>& insertList() const { return insertList_; }

private:
    void Play(const std::vector<std::unique_ptr<SequenceClip>>& clips);

    std::vector<std::unique_ptr<SequenceClip>> appendList_;
    std::vector<std::unique_ptr<SequenceClip>> insertList_;
    float appendInterval_ = 0.0f;
};

} // namespace game
