/*
 * Lays tweens and callbacks out on a timeline in seconds and plays them from the sequence's own
 * progress. The builder methods check and place entries until the sequence starts; after that
 * Apply sorts them once, handles a change of loop and passes a time to DriveTo, which moves each
 * entry to that time. lastTime_ and lastLoop_ carry the position from step to step and give the
 * direction of play.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Rounding in progress * length_ may land just short of an entry's start; this much is forgiven.
constexpr double kTimeSlack = 1e-6;
}

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

bool Sequence::CanAdd(const TweenPtr& tween) const {
    if (IsStarted()) {
        Log::Error("Sequence: cannot add to a sequence that has started");
        return false;
    }
    if (tween == nullptr) {
        Log::Error("Sequence: cannot add a missing tween");
        return false;
    }
    // Walks up from this sequence through its parents, so a tween that already contains it is
    // found and no cycle can form.
    for (const Tween* up = this; up != nullptr; up = up->parent()) {
        if (up == tween.get()) {
            Log::Error("Sequence: cannot add a sequence to itself or to a sequence inside it");
            return false;
        }
    }
    if (tween->parent() != nullptr || tween->IsStarted() || !tween->IsActive()) {
        Log::Error("Sequence: a tween can join one sequence, before it has started");
        return false;
    }
    return true;
}

void Sequence::Place(double start, const TweenPtr& tween) {
    tween->parent_ = this;
    if (tween->loops() < 0) {
        Log::Warning("Sequence: a tween that loops for ever plays once inside a sequence");
        tween->SetLoops(1);
    }
    // The tween's own delay becomes its offset on the timeline.
    const double at = start + tween->delay();
    // The delay now lies in the entry's start, so it must not be waited for a second time.
    tween->delayLeft_ = 0.0;
    entries_.push_back(Entry{at, tween, {}, false});
    // The start without the delay: a tween joined next lines up with this slot and not with the
    // delayed start.
    lastPlaced_ = start;
    // A joined or inserted tween may end before the others, so the length only grows. Placed at
    // 1.0 with a delay of 0.25 and 0.5 seconds long, a tween makes it at least 1.75.
    length_ = std::max(length_, at + static_cast<double>(tween->Duration(true)));
    SetDurationInternal(static_cast<float>(length_));
    sorted_ = false;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (CanAdd(tween)) Place(length_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (CanAdd(tween)) Place(lastPlaced_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (CanAdd(tween)) Place(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!IsStarted()) {
        // Adds no entry and leaves lastPlaced_ alone, so a Join after an interval still goes
        // beside the tween before it.
        length_ += std::max(0.0f, seconds);
        SetDurationInternal(static_cast<float>(length_));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action<> callback) {
    return InsertCallback(static_cast<float>(length_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Action<> callback) {
    if (IsStarted()) {
        Log::Error("Sequence: cannot add to a sequence that has started");
        return *this;
    }
    const double at = std::max(0.0f, time);
    entries_.push_back(Entry{at, nullptr, std::move(callback), false});
    length_ = std::max(length_, at);
    SetDurationInternal(static_cast<float>(length_));
    sorted_ = false;
    return *this;
}

void Sequence::Apply(double progress, int32_t loop) {
    if (!sorted_) {
        // Stable, so entries with the same start keep the order they were added in: a callback
        // appended before a tween runs before that tween starts.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.start < b.start; });
        sorted_ = true;
    }
    if (loop != lastLoop_) {
        // Close the loop that was playing (its tail may hold callbacks), then start the next.
        const bool wasBackwards = lastTime_ > 0.0 && loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
        DriveTo(wasBackwards ? 0.0 : length_);
        if (loopType_ == LoopType::Restart) Rewind();
        // Lets each callback run again in the new loop.
        for (Entry& e : entries_)
            e.fired = false;
        lastLoop_ = loop;
    }
    DriveTo(progress * length_);
}

void Sequence::DriveTo(double time) {
    const bool forward = time >= lastTime_;
    // Going backwards the earlier tweens are set last, so they win where tweens share a value.
    const size_t n = entries_.size();
    // A callback or an inner tween's completion may end this very sequence, so IsActive is asked
    // before each entry.
    for (size_t k = 0; k < n && IsActive(); ++k) {
        // Nothing can be added once the sequence has started, so the reference stays valid.
        Entry& e = entries_[forward ? k : n - 1 - k];
        if (!e.tween) {
            // Callbacks run in forward play only, once per loop.
            if (forward && !e.fired && time + kTimeSlack >= e.start) {
                e.fired = true;
                Run(e.callback);
            }
            continue;
        }
        Tween& t = *e.tween;
        if (!t.IsActive()) continue;
        const double local = time - e.start;
        // A tween not yet reached is left alone, so it reads its start value only when its turn
        // comes. One already started goes on and is clamped to 0, which backward play needs.
        if (local < -kTimeSlack && !t.IsStarted()) continue;
        if (!t.TargetAlive()) {
            t.Finish(true);
            continue;
        }
        const double total = t.Duration(true);
        // A finished tween is not applied again, or it would overwrite a later one that sets the
        // same value.
        if (t.complete_ && local >= total) continue;
        t.complete_ = false;
        t.EnsureStarted();
        // Starting may have ended the tween, hence the second check. The clamp makes a step past
        // the end land exactly on it.
        if (t.IsActive()) t.Goto(std::clamp(local, 0.0, total), true);
    }
    lastTime_ = time;
}

void Sequence::Rewind() {
    // Last to first, so where tweens share a value the earliest one's start is what remains.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->tween || !it->tween->IsActive() || !it->tween->IsStarted()) continue;
        it->tween->complete_ = false;
        it->tween->Goto(0.0, false);
        it->tween->complete_ = false;
    }
    lastTime_ = 0.0;
}

void Sequence::OnFinished() {
    for (Entry& e : entries_)
        if (e.tween) e.tween->Finish(true);
}

} // namespace engine
