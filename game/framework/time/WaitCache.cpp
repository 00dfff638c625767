/*
 * Hands out wait objects from two function-local tables, one for scaled and one for real time,
 * each filled on the first request for a duration in whole milliseconds. ForSeconds turns its
 * argument into milliseconds and so shares the table of ForMilliseconds. The two frame waits are
 * single static objects outside both tables, and CachedCount leaves them out.
 */
#include "game/framework/time/WaitCache.h"

#include <cmath>
#include <memory>
#include <unordered_map>

namespace game {
namespace {
// The waits are handed out by reference, so each lives in its own allocation.
template <class Wait> struct WaitDict {
    std::unordered_map<int32_t, std::unique_ptr<Wait>> byMs;
    WaitDict() { byMs.reserve(4); }
    const Wait& For(int32_t ms) {
        auto it = byMs.find(ms);
        if (it == byMs.end())
            it = byMs.emplace(ms, std::make_unique<Wait>(static_cast<float>(ms) / 1000.0f)).first;
        return *it->second;
    }
};
WaitDict<engine::Seconds>& waitPoolDict() {
    static WaitDict<engine::Seconds> dict;
    return dict;
}
WaitDict<engine::RealSeconds>& waitRealtimePoolDict() {
    static WaitDict<engine::RealSeconds> dict;
    return dict;
}
} // namespace

const engine::Seconds& WaitCache::ForMilliseconds(int32_t ms) {
    return waitPoolDict().For(ms);
}

const engine::Seconds& WaitCache::ForSeconds(float seconds) {
    const float ms = seconds * 1000.0f;
    // Flooring lets close durations share one entry: 0.0015 s is 1.5 ms and uses the 1 ms wait.
    return ForMilliseconds(static_cast<int32_t>(std::floor(ms)));
}

const engine::RealSeconds& WaitCache::ForRealMilliseconds(int32_t ms) {
    return waitRealtimePoolDict().For(ms);
}

const engine::FixedStep& WaitCache::ForFixedUpdate() {
    static const engine::FixedStep forFixedUpdate;
    return forFixedUpdate;
}

const engine::EndOfFrame& WaitCache::ForEndOfFrame() {
    static const engine::EndOfFrame forEndOfFrame;
    return forEndOfFrame;
}

size_t WaitCache::CachedCount() {
    return waitPoolDict().byMs.size() + waitRealtimePoolDict().byMs.size();
}

} // namespace game
