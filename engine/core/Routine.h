// Stepped routines as C++20 coroutines. A Routine starts at once (it runs to its first wait inside
// the call that starts it) and then resumes from the frame loop: after Update for frame and time
// waits, at the end of the frame for EndOfFrame, after a fixed step for FixedStep. Awaiting another
// Routine runs it at once and resumes when it ends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
struct RoutineTask;
using RoutineId = uint64_t;

// What a suspended routine waits for; set by the awaitables, read by the scheduler.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Operation };
    Kind kind = Kind::None;
    double until = 0.0;      // Seconds / RealSeconds: the clock value at which to resume
    int64_t afterFrame = 0;  // NextFrame: resume in a later frame than this one
    int64_t afterFixed = 0;  // FixedStep: resume after a later fixed step than this one
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine from another runs it in the same task.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Base of the waits: records the wait on the routine's task when it suspends.
struct RoutineAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
protected:
    static RoutineWait& WaitOf(Routine::Handle h);
    static RoutineTask* TaskOf(Routine::Handle h) { return h.promise().task; }
};

struct NextFrame : RoutineAwaiter {
    void await_suspend(Routine::Handle h) const;
};
// Scaled game time; never resumes while the time scale is 0. One object may serve many routines.
struct Seconds : RoutineAwaiter {
    float seconds = 0.0f;
    explicit Seconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
// Real time: ignores the time scale.
struct RealSeconds : RoutineAwaiter {
    float seconds = 0.0f;
    explicit RealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct EndOfFrame : RoutineAwaiter {
    void await_suspend(Routine::Handle h) const;
};
struct FixedStep : RoutineAwaiter {
    void await_suspend(Routine::Handle h) const;
};
// Resumes once the predicate is true, checked every frame from the next one.
struct Until : RoutineAwaiter {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};
// Resumes once the predicate is false, checked every frame from the next one.
struct While : RoutineAwaiter {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};
// Resumes once the operation is done.
struct WaitFor : RoutineAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    explicit WaitFor(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
};

} // namespace engine
