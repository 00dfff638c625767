// The answer of a GET read as a stream by a worker thread: opening blocks until the answer's
// headers came, reading blocks until bytes are there. The transfer runs on the network thread
// and consults the process-wide server-certificate check, as the file-transfer client does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class HttpTransfer;

class HttpResponseStream {
public:
    // Null, with the reason, when no answer came (no connection, a TLS refusal, a bad address).
    static std::unique_ptr<HttpResponseStream> Open(const std::string& url, std::string& error);
    ~HttpResponseStream();
    HttpResponseStream(const HttpResponseStream&) = delete;
    HttpResponseStream& operator=(const HttpResponseStream&) = delete;

    int64_t statusCode() const { return statusCode_; }
    // -1 when the answer announces no length.
    int64_t contentLength() const { return contentLength_; }

    // Up to size bytes; 0 at the end of the answer, -1 when the transfer failed or was aborted.
    int64_t Read(uint8_t* buffer, size_t size, std::string& error);
    // Ends the transfer from any thread; a blocked Read returns -1.
    void Abort();

private:
    explicit HttpResponseStream(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    std::shared_ptr<HttpTransfer> transfer_;
    int64_t statusCode_ = 0;
    int64_t contentLength_ = -1;
};

} // namespace engine
