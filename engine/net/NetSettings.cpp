/*
 * Keeps the one copy of the limits that the process shares, behind a mutex. Set() puts defaults in
 * place of unusable values before it stores them, so Current(), which returns a copy, yields only
 * positive limits.
 */
#include "engine/net/NetSettings.h"

#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    NetSettings settings;
};

State& Shared() {
    static State state;
    return state;
}

// OrDefault(-5, 15) gives 15, and OrDefault(2, 5) gives 2.
template <class T> T OrDefault(T value, T fallback) { return value > 0 ? value : fallback; }

} // namespace

NetSettings NetSettings::Current() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.settings;
}

void NetSettings::Set(const NetSettings& settings) {
    const NetSettings defaults;
    NetSettings checked;
    checked.connectTimeoutSeconds = OrDefault(settings.connectTimeoutSeconds, defaults.connectTimeoutSeconds);
    checked.lowSpeedBytesPerSecond = OrDefault(settings.lowSpeedBytesPerSecond, defaults.lowSpeedBytesPerSecond);
    checked.lowSpeedSeconds = OrDefault(settings.lowSpeedSeconds, defaults.lowSpeedSeconds);
    checked.defaultTimeoutSeconds = OrDefault(settings.defaultTimeoutSeconds, defaults.defaultTimeoutSeconds);
    checked.maxMemoryAnswerBytes = OrDefault(settings.maxMemoryAnswerBytes, defaults.maxMemoryAnswerBytes);
    checked.maxRedirects = OrDefault(settings.maxRedirects, defaults.maxRedirects);
    // The lock is taken only once checked is complete, so a reader gets either the old set of
    // limits or the new one, not a mixture.
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.settings = checked;
}

} // namespace engine
