/*
 * Moves a tween along a timeline of loops and turns each position into a progress value for the
 * derived class to apply. Advance is the per-frame entry: it uses up the delay, starts the tween
 * once, then lets Goto work out loop and fraction, call Apply and run the callbacks. Complete
 * sends the same Goto to the end position, and every stop goes through Finish. Callbacks run
 * between these steps and may kill the tween, so active_ is tested again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Frame times add up in float steps; a tween that is this close to its end has reached it.
constexpr double kEndSlack = 1e-6;
} // namespace

Tween::Tween(float duration, Ease defaultEase) : duration_(std::max(0.0f, duration)), ease_(defaultEase) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Progress prefers a curve whenever one is set, so an old curve left here would hide the new
    // ease.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    curve_ = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!started_) {
        delay_ = std::max(0.0f, seconds);
        delayLeft_ = delay_;
    }
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!started_) relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    // Sharing the life record lets TargetAlive notice the object's death without touching the
    // object itself.
    targetLife_ = target != nullptr ? target->Life() : nullptr;
    return *this;
}

Tween& Tween::OnStart(Action<> action) {
    onStart_ = std::move(action);
    return *this;
}
Tween& Tween::OnUpdate(Action<> action) {
    onUpdate_ = std::move(action);
    return *this;
}
Tween& Tween::OnStepComplete(Action<> action) {
    onStepComplete_ = std::move(action);
    return *this;
}
Tween& Tween::OnComplete(Action<> action) {
    onComplete_ = std::move(action);
    return *this;
}
Tween& Tween::OnKill(Action<> action) {
    onKill_ = std::move(action);
    return *this;
}

bool Tween::TargetAlive() const {
    return targetLife_ == nullptr || targetLife_->object != nullptr;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops || loops_ == 1) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

int32_t Tween::CompletedLoops() const {
    if (duration_ <= 0.0f) return complete_ ? std::max(1, loops_) : 0;
    // The slack counts a loop whose end was missed by rounding: 2.9999995 loops gives 3, not 2.
    const auto n = static_cast<int32_t>(std::floor(position_ / duration_ + kEndSlack));
    return loops_ < 0 ? n : std::min(n, loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(position_);
    const double local = position_ - static_cast<double>(CompletedLoops()) * duration_;
    return static_cast<float>(complete_ ? duration_ : std::max(0.0, local));
}

void Tween::Run(const Action<>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Tween callback failed: ") + e.what());
    } catch (...) {
        Log::Exception("Tween callback failed");
    }
}

void Tween::EnsureStarted() {
    if (started_) return;
    // Set before Startup and the callback, so a Complete call from inside onStart_ does not start
    // the tween twice.
    started_ = true;
    delayLeft_ = 0.0;
    Startup();
    Run(onStart_);
}

double Tween::Progress(double fraction) const {
    if (curve_) return curve_->Evaluate(static_cast<float>(fraction));
    return EaseValue(ease_, fraction);
}

bool Tween::Advance(double dt) {
    if (!active_) return false;
    if (!playing_) return true;
    if (!TargetAlive()) {
        Finish(true);
        return false;
    }
    if (delayLeft_ > 0.0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0) return true;
        // Time left over from the delay goes into the first step: with 0.1 s of delay left, a 0.25
        // s frame puts the tween at 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0;
    }
    EnsureStarted();
    if (active_) Goto(position_ + dt, true);
    return active_;
}

void Tween::Goto(double position, bool runCallbacks) {
    const double total =
        loops_ < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops_;
    const bool done = duration_ <= 0.0f || position >= total - kEndSlack;
    const int32_t loopsBefore = CompletedLoops();
    position_ = std::max(0.0, position);
    if (done && std::isfinite(total)) position_ = std::min(position_, total);
    int32_t loop = 0;
    double fraction = 1.0;
    if (duration_ > 0.0f) {
        if (done) {
            // The end position belongs to the last loop, not to the one after it: 3 loops of 0.5 s
            // end at 1.5, so loop is ceil(3) - 1 = 2 with fraction 1.
            loop = std::max(0, static_cast<int32_t>(std::ceil(position_ / duration_ - kEndSlack)) - 1);
        } else {
            loop = static_cast<int32_t>(std::floor(position_ / duration_));
            fraction = std::clamp((position_ - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0);
        }
    }
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Mirrored before easing: with Yoyo loops of 0.5 s, position 0.7 is loop 1 at fraction 0.4, so
    // f is 0.6.
    const double f = backwards ? 1.0 - fraction : fraction;
    // The standard eases end exactly on their end values; a curve decides its own end.
    Apply(done && !curve_ ? f : Progress(f), loop);
    if (!active_) return;
    if (done) complete_ = true;
    if (!runCallbacks) return;
    Run(onUpdate_);
    // A long frame can cross several loops, and each one gets its own call; a rewind crosses none.
    for (int32_t i = loopsBefore; i < CompletedLoops() && active_; ++i)
        Run(onStepComplete_);
    if (done && active_) {
        Run(onComplete_);
        // Inside a sequence a finished tween stays alive: the sequence may rewind it.
        if (parent_ == nullptr) Finish(true);
    }
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        Complete();
        return;
    }
    Finish(true);
}

void Tween::Complete() {
    if (!active_) return;
    if (!TargetAlive()) {
        Finish(true);
        return;
    }
    EnsureStarted();
    if (!active_) return;
    if (!complete_) {
        // An endless tween of duration 2 at position 5 has done two loops, so the end is 6, and
        // loops_ is 3 during Goto to make the total finite.
        const double end = loops_ < 0 ? (static_cast<double>(CompletedLoops()) + 1.0) * duration_
                                      : static_cast<double>(duration_) * loops_;
        const int32_t loops = loops_;
        // A tween that loops for ever completes at the end of the loop it is in.
        if (loops_ < 0) loops_ = CompletedLoops() + 1;
        Goto(end, true);
        loops_ = loops;
    }
    // Goto has already finished a top-level tween; one inside a sequence is still active and is
    // stopped here.
    Finish(true);
}

void Tween::Finish(bool runKill) {
    if (!active_) return;
    // Cleared first, so a Kill made from onKill_ returns at once and the callback cannot run
    // twice.
    active_ = false;
    OnFinished();
    if (runKill) Run(onKill_);
}

} // namespace engine
