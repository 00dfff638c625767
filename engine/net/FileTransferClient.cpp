/*
 * Runs one download at a time by setting up an HttpTransfer that writes into a file. A busy flag
 * is claimed first, then released by a failed start or by the transfer's completion. The transfer
 * pointer is guarded by the mutex, and cancelling works on a pointer taken out under the lock, so
 * the lock is not held during Cancel.
 */
#include "engine/net/FileTransferClient.h"

#include <cstdio>

#include "engine/net/HttpTransfer.h"
#include "engine/net/LocalFileAddress.h"

namespace engine {

FileTransferClient::~FileTransferClient() {
    std::shared_ptr<HttpTransfer> transfer;
    {
        std::lock_guard lock(mutex_);
        transfer = std::move(transfer_);
    }
    if (transfer && !transfer->ended()) transfer->Cancel();
}

bool FileTransferClient::DownloadFileAsync(const std::string& url, const std::string& path,
                                           std::string& error) {
    // Testing and claiming in one atomic step keeps two simultaneous callers from both passing.
    if (busy_->exchange(true)) {
        error = "A download is already running";
        return false;
    }
    HttpRequestSpec spec;
    spec.url = url;
    if (LocalFileAddress::IsLocal(url)) {
        const std::optional<std::string> file = LocalFileAddress::Resolve(url, localFolder_, error);
        if (!file) {
            *busy_ = false;
            return false;
        }
        // The file as resolved is what is read, never the address as given.
        spec.url = LocalFileAddress::FromPath(*file);
        spec.localFile = true;
    } else if (!HttpTransfer::CheckUrl(url, error)) {
        *busy_ = false;
        return false;
    }
    // Opened only after the address is accepted, because "wb" truncates: a refused address leaves
    // an existing file as it was.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "Cannot write " + path;
        *busy_ = false;
        return false;
    }
    spec.failOnHttpError = true;
    spec.useCertificateCheck = !spec.localFile;
    // Captures copies of the flag and the handler, not the client, which may be gone by then. The
    // flag is cleared first, so the handler already finds the client idle.
    auto transfer = std::make_shared<HttpTransfer>(
        std::move(spec), HttpTransfer::Sink::File,
        [busy = busy_, completed = completed_](HttpTransfer&, const HttpOutcome& outcome) {
            *busy = false;
            if (completed)
                completed(outcome.cancelled, outcome.code == CURLE_OK ? std::string() : outcome.error);
        });
    transfer->SetFile(file);
    if (progress_) transfer->SetProgressHandler(progress_);
    {
        std::lock_guard lock(mutex_);
        transfer_ = transfer;
    }
    if (!transfer->Start(error)) {
        std::lock_guard lock(mutex_);
        transfer_.reset();
        *busy_ = false;
        return false;
    }
    return true;
}

void FileTransferClient::CancelAsync() {
    std::shared_ptr<HttpTransfer> transfer;
    {
        std::lock_guard lock(mutex_);
        transfer = transfer_;
    }
    if (transfer && !transfer->ended()) transfer->Cancel();
}

} // namespace engine
