/*
 * Runs one HTTP request through an HttpTransfer and brings its outcome back by way of
 * MainThread::Post. SendWebRequest() opens the download file if one is set, starts the transfer
 * and gives it a handler that turns the curl code and the HTTP status into one result. Finish()
 * stores that result; until then the progress methods read the transfer. The handlers hold only a
 * weak reference, so they don't keep a dropped request alive.
 */
#include "engine/net/WebRequest.h"

#include <cstdio>

#include "engine/core/MainThread.h"

namespace engine {
namespace {
// Progress of a transfer whose total may not be known yet (0 until it is).
float Fraction(int64_t done, int64_t total) {
    // An unknown total gives 0 instead of a division by zero; 300 of 1200 gives 0.25.
    return total <= 0 ? 0.0f : static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}
} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("PUT", std::move(url), std::move(body)));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body) {
    spec_.method = std::move(method);
    spec_.url = std::move(url);
    spec_.body = std::move(body);
}

WebRequest::~WebRequest() {
    if (transfer_ && !transfer_->ended()) transfer_->Cancel();
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // A name set twice keeps one entry, with the later value.
    for (auto& header : spec_.headers) {
        if (header.first == name) {
            header.second = std::move(value);
            return;
        }
    }
    spec_.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SendWebRequest() {
    if (sent_) return;
    sent_ = true;
    // shared_from_this() needs the request to be owned by a shared_ptr already, as it is when it
    // comes from Get, Post or Put.
    const std::weak_ptr<WebRequest> self = std::static_pointer_cast<WebRequest>(shared_from_this());
    std::FILE* file = nullptr;
    if (!downloadFile_.empty()) {
        file = std::fopen(downloadFile_.c_str(), "wb");
        if (file == nullptr) {
            // Posted rather than finished right here, so that this failure takes the same route as
            // the outcome of a transfer.
            MainThread::Post([self, path = downloadFile_] {
                if (auto r = self.lock())
                    r->Finish(WebRequestResult::DataProcessingError, 0, "Cannot write " + path, {});
            });
            return;
        }
    }
    const bool toFile = file != nullptr;
    transfer_ = std::make_shared<HttpTransfer>(
        spec_, toFile ? HttpTransfer::Sink::File : HttpTransfer::Sink::Memory,
        [self](HttpTransfer& transfer, const HttpOutcome& outcome) {
            WebRequestResult result = WebRequestResult::Success;
            // The curl code decides first, and the status counts only when the transfer itself
            // went well: a failed write is a DataProcessingError, another curl error a
            // ConnectionError, and a complete answer with 404 a ProtocolError with the text
            // "HTTP/1.1 404".
            if (outcome.cancelled || outcome.code != CURLE_OK) {
                result = outcome.code == CURLE_WRITE_ERROR ? WebRequestResult::DataProcessingError
                                                           : WebRequestResult::ConnectionError;
            } else if (outcome.responseCode >= 400) {
                result = WebRequestResult::ProtocolError;
            }
            std::string error = outcome.error;
            if (result == WebRequestResult::ProtocolError)
                error = "HTTP/1.1 " + std::to_string(outcome.responseCode);
            // The body is taken now, while the transfer is at hand; the posted function runs
            // without access to it.
            MainThread::Post([self, result, code = outcome.responseCode, error = std::move(error),
                              data = transfer.TakeBody()]() mutable {
                if (auto r = self.lock()) r->Finish(result, code, std::move(error), std::move(data));
            });
        });
    if (toFile) transfer_->SetFile(file);
    std::string error;
    if (!transfer_->Start(error)) {
        transfer_.reset(); // the transfer closes the file it was given
        MainThread::Post([self, error] {
            if (auto r = self.lock()) r->Finish(WebRequestResult::ConnectionError, 0, error, {});
        });
    }
}

void WebRequest::Abort() {
    if (transfer_ && !isDone()) transfer_->Cancel();
}

void WebRequest::Finish(WebRequestResult result, int64_t code, std::string error, std::vector<uint8_t> data) {
    // The first outcome wins; a later one can't overwrite it.
    if (isDone()) return;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    data_ = std::move(data);
    // Comes last so that whoever learns of the end finds the fields filled.
    Complete();
}

int64_t WebRequest::responseCode() const {
    if (isDone() || !transfer_) return responseCode_;
    return transfer_->responseCode();
}

float WebRequest::downloadProgress() const {
    // A failed request reports 1 as well, so this tells that it has ended and not that it
    // succeeded.
    if (isDone()) return 1.0f;
    return transfer_ ? Fraction(transfer_->downloadedBytes(), transfer_->downloadTotal()) : 0.0f;
}

uint64_t WebRequest::downloadedBytes() const {
    if (!transfer_) return isDone() ? data_.size() : 0;
    return static_cast<uint64_t>(transfer_->downloadedBytes());
}

float WebRequest::uploadProgress() const {
    if (isDone()) return 1.0f;
    return transfer_ ? Fraction(transfer_->uploadedBytes(), transfer_->uploadTotal()) : 0.0f;
}

uint64_t WebRequest::uploadedBytes() const {
    return transfer_ ? static_cast<uint64_t>(transfer_->uploadedBytes()) : 0;
}

} // namespace engine
