// Reports the game's error lines and exceptions to the backend ("/qel/crash"): plain lines are
// dropped, warnings too unless the remote white list switches them on; each distinct message and
// stack is reported once per run, messages the white list names never; a report goes up at once
// or waits in a queue while offline, which drains two records a minute. Only lines written on
// the main thread are taken.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/log/Log.h"
#include "game/framework/core/Singleton.h"

namespace game {

class FrameHandler;

class CrashReporter : public Singleton<CrashReporter> {
public:
    static constexpr float UPLOAD_INTERVAL_SECONDS = 60.0f;
    static constexpr size_t RESEND_PER_TICK = 2;
    // The most of a line's message, and of its stack, that one report carries.
    static constexpr size_t MAX_REPORTED_BYTES = 16384;

    ~CrashReporter();

    void Initialize();
    void InitConfig();
    // Loads the white list from its bundle and applies it.
    void LoadConfig();
    // Applies a white-list text: "true" or "false" (warnings reported), then the messages never
    // reported, all separated by "_".
    void LoadConfigText(const std::string& text);
    void LogCallback(const std::string& strContent, const std::string& stackTrace, engine::LogLevel type);
    void CheckUpload();

    // "yyyy-MM-ddTHH:mm:sszzz", the log type name, the message and the stack, in this order.
    static std::string BuildRecord(const std::string& strContent, const std::string& stackTrace, engine::LogLevel type);

    bool containsWarning() const { return containsWarning_; }
    const std::vector<std::string>& whiteList() const { return whiteList_; }
    size_t QueuedCount() const { return cacheEvents.size(); }

private:
    friend class Singleton<CrashReporter>;
    CrashReporter();
    // True when the line is new and not white-listed; it is then remembered.
    bool TakeFirstReport(const std::string& strContent, const std::string& stackTrace);
    void Post(const std::string& record);

    std::unordered_set<std::string> uploadedSet;
    std::vector<std::string> whiteList_;
    bool containsWarning_ = false;
    std::mutex duplicateLock_;
    FrameHandler* frameHandler = nullptr;
    std::deque<std::string> cacheEvents;
    int32_t listenerId_ = -1;
    bool waitingForLists_ = false;
};

} // namespace game
