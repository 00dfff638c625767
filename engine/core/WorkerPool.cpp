/*
 * Runs queued work on a fixed set of threads that share one queue under one mutex. Enqueue wakes a
 * worker through wake_; the worker that finishes the last item wakes WaitIdle through idle_.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

WorkerPool::WorkerPool(int32_t threads) {
    const int32_t n = std::max(1, threads);
    threads_.reserve(n);
    for (int32_t i = 0; i < n; ++i) threads_.emplace_back([this] { Run(); });
}

// Items still queued run before the join returns, because a worker leaves only once the queue is
// empty.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Enqueue(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An item counts as busy until it returns, so an item must not call this itself.
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return; // stopping, and nothing is left to run
            work = std::move(queue_.front());
            queue_.pop_front();
            // Raised under the lock that took the item, so WaitIdle can't see an empty queue while
            // it is about to run.
            ++busy_;
        }
        // An exception leaving a thread's function would end the process.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Worker item failed: ") + e.what());
        } catch (...) {
            Log::Exception("Worker item failed");
        }
        {
            std::lock_guard lock(mutex_);
            --busy_;
            if (queue_.empty() && busy_ == 0) idle_.notify_all();
        }
    }
}

WorkerPool& WorkerPool::Shared() {
    // An unknown core count is reported as 0 and gives 2 threads; 16 cores give 8.
    static WorkerPool pool(static_cast<int32_t>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)));
    return pool;
}

} // namespace engine
