// Copies one address to one file on a worker task at a capped rate: one buffer per step, then a
// pause, so a step moves one frame's share of the rate. Reports once per run on the main thread.
// The file appears under its name only when the whole answer arrived. Made with std::make_shared.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace game {

class LimitDownloader : public std::enable_shared_from_this<LimitDownloader> {
public:
    static constexpr int32_t MIN_KB_PRE_SECONDS_I = 128;
    static constexpr int32_t MAX_KB_PRE_SECONDS_I = 81920;
    using Callback = engine::Action<bool, const std::string&>;

    LimitDownloader(int32_t targetFramesPerSecond, int32_t kilobytesPerSecond);
    ~LimitDownloader();
    LimitDownloader(const LimitDownloader&) = delete;
    LimitDownloader& operator=(const LimitDownloader&) = delete;

    LimitDownloader& Initialize(const std::string& url, const std::string& savePath, Callback callback);
    void AddCallback(Callback callback);
    // Starts a run and returns at once.
    void StartDownload();
    void CancelDownload();
    void Reset();

    int32_t sleepTime() const { return sleepTime_; }
    int32_t bufferLen() const { return bufferLen_; }
    int64_t ContentLength() const { return contentLength_.load(); }
    int64_t DownloadedBytes() const { return downloadedBytes_.load(); }
    bool IsDownloading() const { return isDownloading_.load(); }
    bool IsDone() const { return isDone_.load(); }

    // What each step does for its pause (bytes read, pause in ms) in place of sleeping; a test
    // watches the steps through it.
    void SetStepWait(std::function<void(int64_t bytes, int32_t sleepMs)> wait) {
        stepWait_ = std::move(wait);
    }

private:
    struct Cancellation {
        std::mutex mutex;
        std::condition_variable wake;
        bool requested = false;
        std::function<void()> onCancel; // ends a blocked read
    };
    // The run on the worker: true when the whole answer is in the file; error says why not.
    bool Transfer(const std::shared_ptr<Cancellation>& cancel, std::string& error);
    void Finish(bool ok, const std::string& message);

    int32_t sleepTime_ = 0;
    int32_t bufferLen_ = 0;
    std::vector<uint8_t> buffer_;
    std::shared_ptr<Cancellation> cancellation_;
    bool initialized_ = false;
    std::string url_;
    std::string savePath_;
    std::vector<Callback> callbacks_;
    std::atomic<int64_t> contentLength_{-1};
    std::atomic<int64_t> downloadedBytes_{0};
    std::atomic<bool> isDownloading_{false};
    std::atomic<bool> isDone_{false};
    std::function<void(int64_t, int32_t)> stepWait_;
};

} // namespace game
