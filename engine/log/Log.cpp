/*
 * Sends each log line to a colored console on stderr and to the registered listeners. Both go
 * through Write, where the console has its own switch and level while listeners get every line.
 * Everything shared sits in one LogState: the mutex guards the listener lists, and atomics hold
 * the console settings so that Write can read them without locking.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int32_t, Log::Listener>> listeners;
    // Ids only count up, so a new listener does not inherit an old one's entry in failedListeners.
    int32_t nextId = 1;
    // Listeners whose failure was reported; each is reported once, on the console only, so a
    // failing listener can neither throw into whoever logged nor flood the log.
    std::set<int32_t> failedListeners;
    std::atomic<int32_t> consoleLevel{static_cast<int32_t>(LogLevel::Log)};
    std::atomic<bool> consoleEnabled{true};
    std::shared_ptr<spdlog::logger> console;

    LogState() {
        console = spdlog::stderr_color_mt("hexisle");
        console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // The logger lets every level through, leaving consoleLevel as the threshold that Write
        // applies.
        console->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    // Built on first use, and only once even if several threads log first; spdlog refuses a second
    // logger of the same name.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Log: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Exception: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

void ReportListenerFailure(LogState& state, int32_t id, const char* what) {
    {
        std::lock_guard lock(state.mutex);
        // insert reports false for an id already present, so only the first failure goes further.
        // The lock ends before the console is used.
        if (!state.failedListeners.insert(id).second) return;
    }
    try {
        state.console->error("Log: listener {} failed on a line ({}); the line went on to the others", id, what);
    } catch (...) {
    }
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Log, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(std::string_view message, std::string_view stack) { Write(LogLevel::Exception, message, stack); }

void Log::Write(LogLevel level, std::string_view message, std::string_view stack) {
    LogState& state = State();
    if (state.consoleEnabled.load() && static_cast<int32_t>(level) >= state.consoleLevel.load()) {
        if (stack.empty()) {
            // The message is passed as an argument, not as the format, so braces in it are printed
            // as they are.
            state.console->log(ToSpd(level), "{}", message);
        } else {
            state.console->log(ToSpd(level), "{}\n{}", message, stack);
        }
    }
    std::vector<std::pair<int32_t, Listener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        // Listeners are called from a copy with the mutex free, so one may log, add or remove
        // listeners without a deadlock.
        listeners = state.listeners;
    }
    if (listeners.empty()) return;
    const std::string text(message);
    const std::string stackText(stack);
    for (const auto& [id, listener] : listeners) {
        try {
            listener(text, stackText, level);
        } catch (const std::exception& e) {
            ReportListenerFailure(state, id, e.what());
        } catch (...) {
            ReportListenerFailure(state, id, "an unknown exception");
        }
    }
}

int32_t Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int32_t id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int32_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An unknown id changes nothing. A Write that has already copied the list may still call the
    // removed listener once more.
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel.store(static_cast<int32_t>(level)); }
LogLevel Log::ConsoleLevel() { return static_cast<LogLevel>(State().consoleLevel.load()); }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled.store(enabled); }

} // namespace engine
