// Downloads one address into one file with the file-transfer client (the one whose certificate
// check HttpUtil installs) and is polled: its flags and progress are written by the client's
// network thread and may be read from any thread. Downloaders come from a shared pool.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/FileTransferClient.h"

namespace game {

class FileDownloader : public std::enable_shared_from_this<FileDownloader> {
public:
    static constexpr int32_t PoolCapacity = 16;

    // A downloader from the pool, set to the address and the file, with every flag cleared. A
    // file:// address is read only from inside localFolder (none when it is empty).
    static std::shared_ptr<FileDownloader> Get(const std::string& url, const std::string& savePath,
                                               const std::string& localFolder = {});

    std::string Url;
    std::string FilePath;
    std::atomic<float> DownloadProgress{0.0f};
    std::atomic<bool> IsDownloading{false};
    std::atomic<bool> IsDone{false};
    std::atomic<bool> IsSuccess{false};
    std::atomic<int64_t> downloadSize{0};

    // Why the download failed; read once IsDone is set.
    std::string Error() const;

    // Makes the file's folder when needed and starts the download. A download that cannot start
    // ends at once as failed.
    void StartRequest();
    // Cancels the transfer and returns the downloader to the pool once the transfer has ended.
    void StopRequest();
    // Called once IsDone is set, on whichever thread ended the download (a caller of StartRequest
    // too, when the download cannot start): a waiter can sleep instead of polling the flags.
    void SetEndedHandler(std::function<void()> handler);

    // Downloaders waiting in the pool (for tests).
    static int32_t PooledCount();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::FileDownloader::State>::Reset().
    struct State;

    FileDownloader();
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

private:
    void OnProgress(int64_t received, int64_t total);
    void OnCompleted(bool cancelled, const std::string& error);
    void Fail(const std::string& error);
    static void ReturnToPool(std::shared_ptr<FileDownloader> downloader);

    engine::FileTransferClient client_;
    mutable std::mutex mutex_;
    std::string error_;
    std::string localFolder_;
    std::function<void()> ended_;
    bool running_ = false;
    bool returnWhenEnded_ = false;
};

} // namespace game
