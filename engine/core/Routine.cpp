/*
 * Records what a suspended routine waits for and passes control between nested routines. Each wait
 * fills in the RoutineWait of the task its routine belongs to, so a routine needs a task before it
 * reaches its first wait. A nested routine borrows its parent's task, and the task's leaf is moved
 * to the child on entry and back to the parent at the end.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // After an error the parent is not resumed; control goes back to whoever resumed the routine,
    // with the error left on the task.
    if (p.continuation && p.task != nullptr && !p.task->error) {
        // The continuation was stored from a Handle, so its address can be turned back into one.
        p.task->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (task != nullptr) task->error = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // Set before the child starts, since its first wait writes through the task. Returning the
    // handle then starts it, as it was created suspended.
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task != nullptr) child.task->leaf = handle_;
    return handle_;
}

// Nested routines share this one record. A wait sets only the fields its kind uses, so the others
// may hold values from an earlier wait.
RoutineWait& RoutineAwaiter::WaitOf(Routine::Handle h) { return h.promise().task->wait; }

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::NextFrame;
    w.afterFrame = Time::frameCount();
}

void Seconds::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Seconds;
    // Stored as a point on the clock: 2 seconds asked for at 12.5 gives 14.5.
    w.until = Time::time() + seconds;
    w.afterFrame = Time::frameCount();
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Time::realtimeSinceStartup() + seconds;
    w.afterFrame = Time::frameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::EndOfFrame;
    // Asked for while the end-of-frame pass runs: the end of the next frame.
    World* world = World::Current();
    w.afterFrame = (world != nullptr && world->InEndOfFramePass()) ? Time::frameCount() : Time::frameCount() - 1;
}

void FixedStep::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::FixedStep;
    w.afterFixed = Time::fixedStepCount();
}

void Until::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Until;
    // Copied, so the same object can be awaited again.
    w.predicate = predicate;
    w.afterFrame = Time::frameCount();
}

void While::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::While;
    w.predicate = predicate;
    w.afterFrame = Time::frameCount();
}

// A null or finished operation doesn't suspend at all.
bool WaitFor::await_ready() const noexcept { return !operation || operation->isDone(); }

void WaitFor::await_suspend(Routine::Handle h) const {
    RoutineWait& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Operation;
    w.operation = operation;
    // One frame back, so the current frame already counts as a later one: in frame 10 this stores
    // 9.
    w.afterFrame = Time::frameCount() - 1;
}

} // namespace engine
