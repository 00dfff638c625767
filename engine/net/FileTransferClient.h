// The file-transfer client: downloads one address into one file on the network thread, with
// progress and completion reported from that thread. Its TLS handshakes consult the process-wide
// server-certificate check (CertificatePolicy) installed when the transfer starts. A file:// address
// is read only when it names a file inside the folder the client was given.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class HttpTransfer;

class FileTransferClient {
public:
    using ProgressHandler = std::function<void(int64_t received, int64_t total)>;
    // error is empty on success; cancelled tells a cancellation from a failure.
    using CompletedHandler = std::function<void(bool cancelled, const std::string& error)>;

    FileTransferClient() = default;
    ~FileTransferClient();
    FileTransferClient(const FileTransferClient&) = delete;
    FileTransferClient& operator=(const FileTransferClient&) = delete;

    // Set before a download starts; called on the network thread. total is -1 when the answer
    // announces no length.
    void SetProgressHandler(ProgressHandler handler) { progress_ = std::move(handler); }
    void SetCompletedHandler(CompletedHandler handler) { completed_ = std::move(handler); }
    // The one folder whose files file:// addresses may name (LocalFileAddress); empty: none.
    void SetLocalFolder(std::string folder) { localFolder_ = std::move(folder); }

    // Starts downloading into the file (created or truncated). An error status of the answer
    // fails the download. False, with the reason, when it cannot start (an address that cannot be
    // used, a file that cannot be written, a download already running); nothing is reported then.
    bool DownloadFileAsync(const std::string& url, const std::string& path, std::string& error);
    // Ends the running download; its completion then reports it as cancelled.
    void CancelAsync();
    bool isBusy() const { return busy_->load(); }

private:
    ProgressHandler progress_;
    CompletedHandler completed_;
    std::string localFolder_;
    std::mutex mutex_;
    std::shared_ptr<HttpTransfer> transfer_;
    // Shared with the running transfer, which may report after this client is gone.
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace engine
