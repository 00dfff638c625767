// The engine's logger: levels, thread-safe console output through spdlog, and listeners that see
// every line with its stack text (the game's crash reporter and logger hang on these).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : int32_t { Log = 0, Warning = 1, Error = 2, Exception = 3 };

class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stack, LogLevel level)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stack = {});
    static void Write(LogLevel level, std::string_view message, std::string_view stack = {});

    // Returns an id for RemoveListener. Listeners are called outside the logger's lock, on the
    // thread that wrote the line.
    static int32_t AddListener(Listener listener);
    static void RemoveListener(int32_t id);

    // Lines below this level are not written to the console (listeners still see them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
