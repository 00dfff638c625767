#include "game/framework/net/LimitDownloader.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpResponseStream.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

// Where a run writes until the answer is complete.
std::string PartialPath(const std::string& savePath) {
    return savePath + ".part";
}

} // namespace

LimitDownloader::LimitDownloader(int32_t targetFramesPerSecond, int32_t kilobytesPerSecond) {
    if (targetFramesPerSecond <= 0) {
        LogUtil::LogWarningFormat("[LimitDownloader]    Frame rate {0} is not positive; 60 is used.",
                                  LogModule::NetworkModule, targetFramesPerSecond);
        targetFramesPerSecond = 60;
    }
    const float k = static_cast<float>(kilobytesPerSecond);
    const float f = static_cast<float>(targetFramesPerSecond);
    if (kilobytesPerSecond > MAX_KB_PRE_SECONDS_I) {
        bufferLen_ = MAX_KB_PRE_SECONDS_I;
        sleepTime_ = static_cast<int32_t>(std::floor(81920000.0f / k / f));
    } else if (kilobytesPerSecond < MIN_KB_PRE_SECONDS_I) {
        bufferLen_ = MIN_KB_PRE_SECONDS_I;
        sleepTime_ = static_cast<int32_t>(1000.0f / f);
    } else {
        bufferLen_ = static_cast<int32_t>(k * 1024.0f / f);
        sleepTime_ = static_cast<int32_t>(1000.0f / f);
    }
    buffer_.assign(static_cast<size_t>(bufferLen_), 0);
}

LimitDownloader::~LimitDownloader() = default;

LimitDownloader& LimitDownloader::Initialize(const std::string& url, const std::string& savePath,
                                             Callback callback) {
    if (url.empty()) {
        LogUtil::LogError("[LimitDownloader]    Url cannot be null or empty.", LogModule::NetworkModule);
    } else if (savePath.empty()) {
        LogUtil::LogError("[LimitDownloader]    SavePath cannot be null or empty.", LogModule::NetworkModule);
    } else {
        url_ = url;
        savePath_ = savePath;
        callbacks_.clear();
        if (callback) callbacks_.push_back(std::move(callback));
        initialized_ = true;
    }
    return *this;
}

void LimitDownloader::AddCallback(Callback callback) {
    if (callback) callbacks_.push_back(std::move(callback));
}

void LimitDownloader::Finish(bool ok, const std::string& message) {
    const std::vector<Callback> callbacks = callbacks_;
    for (const Callback& c : callbacks)
        c(ok, message);
}

void LimitDownloader::StartDownload() {
    if (!initialized_) {
        LogUtil::LogError(
            "The current downloader is not initialized or initialization failed, please check the log!",
            LogModule::NetworkModule);
        Finish(false, "Not initialized or initialization failed");
        return;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        LogUtil::LogError("[LimitDownloader]    A downloader must be made with std::make_shared.",
                          LogModule::NetworkModule);
        Finish(false, "Not initialized or initialization failed");
        return;
    }
    isDownloading_ = true;
    auto cancel = std::make_shared<Cancellation>();
    cancellation_ = cancel;
    downloadedBytes_ = 0;
    isDone_ = false;
    engine::WorkerPool::Shared().Enqueue([self, cancel] {
        std::string error;
        const bool done = self->Transfer(cancel, error);
        engine::MainThread::Post([self, cancel, done, error] {
            if (done) {
                self->isDone_ = true;
                self->Finish(true, self->savePath_);
                return;
            }
            bool cancelled = false;
            {
                std::lock_guard lock(cancel->mutex);
                cancelled = cancel->requested;
            }
            self->Finish(false, cancelled ? std::string("User cancelled.") : error);
        });
    });
}

bool LimitDownloader::Transfer(const std::shared_ptr<Cancellation>& cancel, std::string& error) {
    const std::string partial = PartialPath(savePath_);
    auto fail = [&](const std::string& message, const char* where) {
        error = message + "\n   at LimitDownloader." + where + " (" + url_ + ")";
        std::error_code ec;
        std::filesystem::remove(partial, ec);
        return false;
    };
    std::string openError;
    std::unique_ptr<engine::HttpResponseStream> stream = engine::HttpResponseStream::Open(url_, openError);
    if (!stream) return fail(openError, "Request");
    contentLength_ = stream->contentLength();
    {
        std::lock_guard lock(cancel->mutex);
        if (cancel->requested) return fail("User cancelled.", "Request");
        engine::HttpResponseStream* raw = stream.get();
        cancel->onCancel = [raw] { raw->Abort(); };
    }
    // Whatever ends the run, the blocked read is released before the stream goes.
    struct Unhook {
        std::shared_ptr<Cancellation> cancel;
        ~Unhook() {
            std::lock_guard lock(cancel->mutex);
            cancel->onCancel = nullptr;
        }
    } unhook{cancel};
    if (stream->statusCode() >= 400) {
        return fail(
            "Response status code does not indicate success: " + std::to_string(stream->statusCode()) + ".",
            "Request");
    }
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) return fail("Could not open " + savePath_ + " for writing.", "Open");
    std::setvbuf(file, nullptr, _IOFBF, static_cast<size_t>(bufferLen_));
    int64_t total = 0;
    bool ended = false;
    std::string readError;
    for (;;) {
        {
            std::lock_guard lock(cancel->mutex);
            if (cancel->requested) break;
        }
        const int64_t n = stream->Read(buffer_.data(), buffer_.size(), readError);
        if (n == 0) {
            ended = true;
            break;
        }
        if (n < 0) break;
        if (std::fwrite(buffer_.data(), 1, static_cast<size_t>(n), file) != static_cast<size_t>(n)) {
            readError = "Could not write " + savePath_ + ".";
            break;
        }
        if (stepWait_) {
            stepWait_(n, sleepTime_);
        } else {
            std::unique_lock lock(cancel->mutex);
            cancel->wake.wait_for(lock, std::chrono::milliseconds(sleepTime_),
                                  [&] { return cancel->requested; });
        }
        total += n;
        downloadedBytes_ = total;
    }
    const bool closed = std::fclose(file) == 0;
    {
        std::lock_guard lock(cancel->mutex);
        if (cancel->requested) return fail("User cancelled.", "Read");
    }
    const int64_t announced = contentLength_.load();
    const std::string shortBody =
        "The answer ended after " + std::to_string(total) + " of " + std::to_string(announced) + " bytes.";
    if (!ended) {
        if (readError.empty()) readError = "The transfer failed.";
        return fail(announced >= 0 && total < announced ? shortBody + " " + readError : readError, "Read");
    }
    if (!closed) return fail("Could not write " + savePath_ + ".", "Close");
    if (announced >= 0 && total != announced) return fail(shortBody, "Read");
    std::error_code ec;
    std::filesystem::rename(partial, savePath_, ec);
    if (ec) return fail("Could not move the file into place: " + ec.message(), "Close");
    return true;
}

void LimitDownloader::CancelDownload() {
    if (!isDownloading_ || !cancellation_) return;
    const std::shared_ptr<Cancellation> cancel = std::move(cancellation_);
    {
        // Under the lock: the worker unhooks the stream under it before the stream goes.
        std::lock_guard lock(cancel->mutex);
        cancel->requested = true;
        if (cancel->onCancel) cancel->onCancel();
    }
    cancel->wake.notify_all();
}

void LimitDownloader::Reset() {
    std::fill(buffer_.begin(), buffer_.end(), 0);
    isDownloading_ = false;
    isDone_ = false;
    contentLength_ = -1;
    downloadedBytes_ = 0;
    url_.clear();
    savePath_.clear();
    callbacks_.clear();
    initialized_ = false;
    cancellation_.reset();
}

} // namespace game
