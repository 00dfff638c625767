// The one network thread of the process: it drives libcurl's multi interface for every transfer
// (web requests and file transfers), so no caller ever blocks on a socket.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>

namespace engine {

// One transfer on the network thread: an easy handle prepared by its owner, and the report of
// its end. OnFinished runs exactly once, on the network thread.
class NetTransfer {
public:
    NetTransfer();
    virtual ~NetTransfer();
    NetTransfer(const NetTransfer&) = delete;
    NetTransfer& operator=(const NetTransfer&) = delete;

    CURL* easy() const { return easy_; }
    // libcurl's message for the last failure, empty when it gave none.
    std::string ErrorText(CURLcode code) const;

protected:
    friend class NetworkThread;
    // cancelled is true when the transfer was cancelled before it ended by itself.
    virtual void OnFinished(CURLcode code, bool cancelled) = 0;

private:
    CURL* easy_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

class NetworkThread {
public:
    // The process-wide thread, started on first use and joined at exit.
    static NetworkThread& Shared();
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Hands the transfer to the network thread, which keeps it alive until it has finished.
    void Start(std::shared_ptr<NetTransfer> transfer);
    // Ends the transfer if it still runs; its OnFinished then reports it as cancelled.
    void Cancel(const std::shared_ptr<NetTransfer>& transfer);
    // Resumes a transfer whose write callback paused it.
    void Resume(const std::shared_ptr<NetTransfer>& transfer);
    // Transfers started whose outcome is not yet handed on (for tests).
    size_t ActiveCount();
    // False once the process-wide thread has been torn down at exit: owners that outlive it
    // (pooled downloaders) then leave their transfers alone.
    static bool Running();

private:
    NetworkThread();
    void Run();
    void ApplyCommands();
    void Finish(CURL* easy, CURLcode code, bool cancelled);

    struct Command {
        enum class Kind { Start, Cancel, Resume } kind;
        std::shared_ptr<NetTransfer> transfer;
    };
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Command> commands_;
    std::unordered_map<CURL*, std::shared_ptr<NetTransfer>> active_;
    std::atomic<size_t> activeCount_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace engine
