// A web request (GET, POST, PUT): headers, a raw body, the answer in memory or in a file, live
// progress, the response code and error text, a time-out and abort. It runs on the network thread
// and completes on the main thread, in a later frame, never inside the call that sent it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest final : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body is sent as its raw bytes.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    ~WebRequest() override;

    void SetRequestHeader(std::string name, std::string value);
    // Seconds for the whole transfer; 0 (the default) waits as long as it takes.
    void SetTimeout(int32_t seconds) { spec_.timeoutSeconds = seconds; }
    // Writes the answer to this file instead of keeping it in memory.
    void SetDownloadFile(std::string path) { downloadFile_ = std::move(path); }

    // Sends once; later calls do nothing. An address that cannot be used completes the request
    // as a connection error, in a later frame like every completion.
    void SendWebRequest();
    // Ends a running request; it completes as a connection error "Request aborted".
    void Abort();

    const std::string& url() const { return spec_.url; }
    const std::string& method() const { return spec_.method; }
    bool isSent() const { return sent_; }

    WebRequestResult result() const { return result_; }
    // The HTTP status of the answer; 0 while none arrived.
    int64_t responseCode() const;
    const std::string& error() const { return error_; }
    float downloadProgress() const;
    uint64_t downloadedBytes() const;
    float uploadProgress() const;
    uint64_t uploadedBytes() const;

    const std::vector<uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }

private:
    WebRequest(std::string method, std::string url, std::string body);
    void Finish(WebRequestResult result, int64_t code, std::string error, std::vector<uint8_t> data);

    HttpRequestSpec spec_;
    std::string downloadFile_;
    std::shared_ptr<HttpTransfer> transfer_;
    bool sent_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    int64_t responseCode_ = 0;
    std::string error_;
    std::vector<uint8_t> data_;
};

} // namespace engine
