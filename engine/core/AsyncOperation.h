// An asynchronous operation (bundle load, asset load, web request): done flag, progress and a
// completion event. Completion is reported on the main thread, never inside the starting call.
#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    // Called once, on the main thread, when the operation completes. Adding a handler after
    // completion does not call it; check isDone first.
    Event<AsyncOperation&> completed;

    // For the code that runs the operation (main thread).
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        completed.Invoke(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

template <class T, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
WaitFor operator co_await(const std::shared_ptr<T>& op) {
    return WaitFor(op);
}

} // namespace engine
