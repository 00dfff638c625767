/*
 * Keeps one process-wide queue of callbacks behind a mutex, together with the id of the thread
 * that counts as main. Threads add work at one end, and Drain takes the whole batch and runs it on
 * its caller's thread.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    std::thread::id owner = std::this_thread::get_id();
};
Queue& TheQueue() {
    static Queue queue;
    return queue;
}
} // namespace

void MainThread::Post(std::function<void()> work) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
}

void MainThread::PostAfterFrames(int32_t frames, std::function<void()> work) {
    if (frames <= 0) {
        Post(std::move(work));
        return;
    }
    // Each wrapper uses up one drain: with frames = 2 the first two drains only post again, and
    // the third runs the work.
    Post([frames, work = std::move(work)]() mutable { PostAfterFrames(frames - 1, std::move(work)); });
}

void MainThread::Drain() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(q.mutex);
        // Taking the batch out lets items run without the lock, so they can post more; that waits
        // for the next drain.
        items.swap(q.items);
    }
    for (auto& item : items) {
        try {
            item();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Exception("Main-thread work failed");
        }
    }
}

size_t MainThread::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

bool MainThread::IsMainThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.owner == std::this_thread::get_id();
}

void MainThread::Claim() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.owner = std::this_thread::get_id();
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    // Declared before the lock, so the dropped callbacks are destroyed after it is released.
    std::vector<std::function<void()>> items;
    std::lock_guard lock(q.mutex);
    items.swap(q.items);
}

} // namespace engine
