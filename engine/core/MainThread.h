// Work handed to the main thread from any thread; run in the platform phase of the next frame.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs the work on the main thread after `frames` more frames (0: the next drain).
    static void PostAfterFrames(int32_t frames, std::function<void()> work);
    // Runs what was posted so far; called by the player on the main thread.
    static void Drain();
    static size_t Pending();
    static bool IsMainThread();
    // The calling thread becomes the main thread (the player does this when it is made).
    static void Claim();
    static void Clear();
};

} // namespace engine
