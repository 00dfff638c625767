// Collects the log lines written while it lives, for tests that check what was logged.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

// The registered listener holds this object's address, so copying is deleted: a copy would share
// the id and remove the listener twice.
class LogCapture {
public:
    struct Line {
        std::string message;
        engine::LogLevel level;
    };
    LogCapture() {
        // Runs on whichever thread wrote the line and outside the logger's lock, so the vector
        // needs a mutex of its own.
        id_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogLevel l) {
            std::lock_guard lock(mutex_);
            lines_.push_back({m, l});
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy, so a test can walk it while other threads go on logging.
    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Lines at or above the level.
    int Count(engine::LogLevel atLeast) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        // Compares the numeric values: of one line at each level, 0 to 3, Warning (1) counts 3.
        for (const auto& l : lines_) n += static_cast<int>(l.level) >= static_cast<int>(atLeast) ? 1 : 0;
        return n;
    }
    // Exception lines count too, as Exception (3) ranks above Error (2).
    int Errors() const { return Count(engine::LogLevel::Error); }
    bool Contains(const std::string& part) const {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.message.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    int CountContaining(const std::string& part) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int32_t id_ = 0;
};

} // namespace testsupport
