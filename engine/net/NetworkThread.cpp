/*
 * Runs transfers on a single thread around one libcurl multi handle. Start, Cancel and Resume
 * queue a command under the mutex and wake the thread; Run() applies the commands, lets libcurl
 * work and reports ended transfers through Finish(). While the thread runs, the multi handle and
 * active_ are its own, and other threads only call curl_multi_wakeup() on the handle.
 */
#include "engine/net/NetworkThread.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

NetTransfer::NetTransfer() : easy_(curl_easy_init()) {
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
}

NetTransfer::~NetTransfer() {
    curl_easy_cleanup(easy_);
}

std::string NetTransfer::ErrorText(CURLcode code) const {
    if (code == CURLE_OK) return {};
    if (errorBuffer_[0] != '\0') return errorBuffer_;
    return curl_easy_strerror(code);
}

namespace {
// Trivially destructible, so it can still be read after the thread's own static is gone.
std::atomic<bool> g_torn{false};
} // namespace

bool NetworkThread::Running() {
    return !g_torn.load();
}

NetworkThread& NetworkThread::Shared() {
    static NetworkThread thread;
    return thread;
}

NetworkThread::NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
}

NetworkThread::~NetworkThread() {
    g_torn = true;
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    // Only after the join may this thread touch the multi handle. Each easy handle has to leave it
    // before clear() can drop the last reference and clean the handle up.
    for (auto& [easy, transfer] : active_)
        curl_multi_remove_handle(multi_, easy);
    active_.clear();
    curl_multi_cleanup(multi_);
}

void NetworkThread::Start(std::shared_ptr<NetTransfer> transfer) {
    // Counted before the command is queued; otherwise the network thread could finish the transfer
    // and decrement first, taking the unsigned count below 0.
    ++activeCount_;
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({Command::Kind::Start, std::move(transfer)});
    }
    curl_multi_wakeup(multi_);
}

void NetworkThread::Cancel(const std::shared_ptr<NetTransfer>& transfer) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({Command::Kind::Cancel, transfer});
    }
    curl_multi_wakeup(multi_);
}

void NetworkThread::Resume(const std::shared_ptr<NetTransfer>& transfer) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({Command::Kind::Resume, transfer});
    }
    curl_multi_wakeup(multi_);
}

size_t NetworkThread::ActiveCount() {
    return activeCount_.load();
}

void NetworkThread::ApplyCommands() {
    std::vector<Command> commands;
    {
        std::lock_guard lock(mutex_);
        // Taken out in one swap so that the mutex is free while commands run: OnFinished may then
        // call Start() or Cancel() without a deadlock.
        commands.swap(commands_);
    }
    for (Command& c : commands) {
        CURL* easy = c.transfer->easy();
        switch (c.kind) {
        case Command::Kind::Start:
            if (curl_multi_add_handle(multi_, easy) == CURLM_OK) {
                active_.emplace(easy, std::move(c.transfer));
            } else {
                c.transfer->OnFinished(CURLE_FAILED_INIT, false);
                --activeCount_;
            }
            break;
        case Command::Kind::Cancel:
            // Does nothing for a transfer that has already ended. The command holds a reference,
            // so the address in easy can't belong to a newer transfer.
            if (active_.count(easy) != 0) Finish(easy, CURLE_ABORTED_BY_CALLBACK, true);
            break;
        case Command::Kind::Resume:
            if (active_.count(easy) != 0) curl_easy_pause(easy, CURLPAUSE_CONT);
            break;
        }
    }
}

void NetworkThread::Finish(CURL* easy, CURLcode code, bool cancelled) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    // The local reference keeps the transfer alive through OnFinished once the map entry is gone.
    std::shared_ptr<NetTransfer> transfer = std::move(it->second);
    active_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    try {
        transfer->OnFinished(code, cancelled);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Network transfer report failed: ") + e.what());
    }
    // Counted until its report is handed on: no transfer left means every outcome is on its way.
    --activeCount_;
}

void NetworkThread::Run() {
    while (!stopping_) {
        ApplyCommands();
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            // The handle and result are passed by value because removing the handle inside
            // Finish() invalidates msg.
            if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result, false);
        }
        if (stopping_) break;
        int ready = 0;
        // A wake-up sent before this call makes it return at once, so a command queued since
        // ApplyCommands() doesn't wait out the second.
        curl_multi_poll(multi_, nullptr, 0, 1000, &ready);
    }
}

} // namespace engine
