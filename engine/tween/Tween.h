// One running tween: a change of one value over a duration after an optional delay, eased by a
// standard ease or an AnimationCurve, looped, with start, update, loop and complete callbacks.
// The tween system ticks top-level tweens in the Animate phase; a Sequence drives its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenSystem;

// Restart plays every loop from the start; Yoyo plays every other loop backwards.
enum class LoopType : int32_t { Restart = 0, Yoyo = 1 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // The curve maps the time fraction 0..1 to the progress; it replaces the ease.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds before the tween starts; it reads its start value only then.
    Tween& SetDelay(float seconds);
    // loops < 0 repeats for ever; 0 and 1 both play once.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    // Advance by the real frame time instead of the scaled one.
    Tween& SetIgnoreTimeScale(bool ignore);
    // The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // The object whose death kills the tween (silently) and under which Tweens::Kill finds it.
    Tween& SetTarget(Object* target);
    Tween& OnStart(Action<> action);
    Tween& OnUpdate(Action<> action);
    Tween& OnStepComplete(Action<> action);
    Tween& OnComplete(Action<> action);
    Tween& OnKill(Action<> action);

    // Stops the tween; with complete it first jumps to its end and runs the complete callback.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop when it loops for ever), completes and stops.
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    // Duration of one loop, or of all loops (infinity when it loops for ever); delay excluded.
    float Duration(bool includeLoops = true) const;
    // Time played so far, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    int32_t CompletedLoops() const;
    float delay() const { return delay_; }
    int32_t loops() const { return loops_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    bool isRelative() const { return relative_; }
    const void* target() const { return target_; }
    Sequence* parent() const { return parent_; }

protected:
    explicit Tween(float duration, Ease defaultEase = Ease::OutQuad);

    // Reads the start value, the moment the tween starts (after its delay).
    virtual void Startup() {}
    // Sets the value for the eased progress of the current loop (0 at its start, 1 at its end).
    virtual void Apply(double progress, int32_t loop) = 0;
    // Whatever the tween drives is still there.
    virtual bool TargetAlive() const;
    // Called once when the tween stops for good (completed or killed).
    virtual void OnFinished() {}
    void SetDurationInternal(float duration) { duration_ = duration; }
    bool relative_ = false;

private:
    friend class Sequence;
    friend class TweenSystem;

    // Advances by dt seconds; reports whether the tween is still active afterwards.
    bool Advance(double dt);
    // Moves to a position on the loops' timeline (delay excluded), applying the value.
    void Goto(double position, bool runCallbacks);
    void EnsureStarted();
    double Progress(double fraction) const;
    void Finish(bool runKill);
    void Run(const Action<>& action);

    float duration_;
    float delay_ = 0.0f;
    double delayLeft_ = 0.0;
    double position_ = 0.0;
    int32_t loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    std::optional<AnimationCurve> curve_;
    bool ignoreTimeScale_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    const void* target_ = nullptr;
    std::shared_ptr<detail::ObjectLife> targetLife_;
    Sequence* parent_ = nullptr;
    Action<> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine
