// A fixed set of worker threads for short work items; joins its threads when destroyed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    explicit WorkerPool(int32_t threads = 4);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Enqueue(std::function<void()> work);
    // Blocks until every queued item has run (for shutdown paths and tests of the pool itself).
    void WaitIdle();
    int32_t threadCount() const { return static_cast<int32_t>(threads_.size()); }

    // The process-wide pool, made on first use.
    static WorkerPool& Shared();

private:
    void Run();
    std::vector<std::thread> threads_;
    std::deque<std::function<void()>> queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    int32_t busy_ = 0;
    bool stopping_ = false;
};

} // namespace engine
