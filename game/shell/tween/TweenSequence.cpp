/*
 * Builds a timeline of clips and plays it at the sequence's own time. The methods that add a tween
 * take it out of the manager, and interval_ grows when a clip reaches past it, because the manager
 * completes the sequence at that length. Each earlier step goes through DoUpdate, which walks the
 * append list and then the insert list; the last step calls Complete instead, so clips due in that
 * frame finish there.
 */
#include "game/shell/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "game/shell/tween/CallbackClip.h"
#include "game/shell/tween/TweenClip.h"
#include "game/shell/tween/TweenManager.h"

namespace game {

TweenSequence& TweenSequence::AppendTween(const std::shared_ptr<TweenBase>& tween) {
    // The manager merges queued adds before queued removes, so a tween registered just before this
    // call is dropped there without a step.
    TweenManager::Instance().DisregistTween(tween);
    // In a sequence that began with length 0 and has nothing inserted, tweens of 0.25 and 0.5
    // start at 0 and 0.25 and give a length of 0.75.
    appendList_.push_back(std::make_unique<TweenClip>(interval_, tween));
    appendInterval_ += std::abs(tween->interval());
    interval_ = std::max(interval_, appendInterval_);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(const engine::Action<>& action) {
    appendList_.push_back(std::make_unique<CallbackClip>(interval_, action));
    return *this;
}

TweenSequence& TweenSequence::InsertTween(float startTime, const std::shared_ptr<TweenBase>& tween) {
    TweenManager::Instance().DisregistTween(tween);
    insertList_.push_back(std::make_unique<TweenClip>(startTime, tween));
    interval_ = std::max(interval_, startTime + tween->interval());
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float startTime, const engine::Action<>& callback) {
    insertList_.push_back(std::make_unique<CallbackClip>(startTime, callback));
    interval_ = std::max(interval_, startTime);
    return *this;
}

TweenSequence& TweenSequence::JoinTween(const std::shared_ptr<TweenBase>& tween) {
    TweenManager::Instance().DisregistTween(tween);
    if (appendList_.empty()) return *this;
    const SequenceClip& last = *appendList_.back();
    float startTime = last.startTime;
    // After tweens of 0.25 and 0.5 the joined one starts at 0.75 - 0.5 = 0.25; a callback at the
    // end of the chain gives its own start time instead.
    if (const auto* clip = dynamic_cast<const TweenClip*>(&last)) startTime = appendInterval_ - clip->tween->interval();
    insertList_.push_back(std::make_unique<TweenClip>(startTime, tween));
    interval_ = std::max(interval_, startTime + tween->interval());
    return *this;
}

TweenSequence& TweenSequence::PrependTween(const std::shared_ptr<TweenBase>& tween) {
    TweenManager::Instance().DisregistTween(tween);
    // The shift comes before the insert, or the new clip would be delayed by its own length.
    for (auto& clip : appendList_) clip->Delay(tween->interval());
    appendList_.insert(appendList_.begin(), std::make_unique<TweenClip>(0.0f, tween));
    appendInterval_ += tween->interval();
    interval_ = std::max(interval_, appendInterval_);
    return *this;
}

TweenSequence& TweenSequence::PrependCallback(const engine::Action<>& action) {
    appendList_.insert(appendList_.begin(), std::make_unique<CallbackClip>(0.0f, action));
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float time) {
    for (auto& clip : appendList_) clip->Delay(time);
    appendInterval_ += time;
    interval_ = std::max(interval_, appendInterval_);
    return *this;
}

void TweenSequence::Play(const std::vector<std::unique_ptr<SequenceClip>>& clips) {
    // By index: a clip's callback may add clips to this sequence.
    for (size_t i = 0; i < clips.size(); ++i) {
        // Each clip sits behind its own pointer, so this reference holds even when a callback
        // makes the list grow.
        SequenceClip& clip = *clips[i];
        const float elapsed = curTime_ - clip.startTime;
        if (elapsed < 0.0f) continue;
        // A clip that a long frame has jumped past goes straight to its completion.
        if (clip.GetInterval() > elapsed) {
            clip.PlayClip(elapsed);
        } else {
            clip.DoComplete();
        }
    }
}

void TweenSequence::DoUpdate(float /*progress*/) {
    Play(appendList_);
    Play(insertList_);
}

void TweenSequence::Complete() {
    for (size_t i = 0; i < appendList_.size(); ++i) appendList_[i]->DoComplete();
    for (size_t i = 0; i < insertList_.size(); ++i) insertList_[i]->DoComplete();
}

} // namespace game
