/*
 * Wraps a streaming HttpTransfer for a blocking reader: Open starts it and waits for the final
 * headers, Read drains its queue, and destruction cancels it if it still runs.
 */
#include "engine/net/HttpResponseStream.h"

#include "engine/net/HttpTransfer.h"

namespace engine {

std::unique_ptr<HttpResponseStream> HttpResponseStream::Open(const std::string& url, std::string& error) {
    HttpRequestSpec spec;
    spec.url = url;
    spec.useCertificateCheck = true;
    auto transfer = std::make_shared<HttpTransfer>(std::move(spec), HttpTransfer::Sink::Stream,
                                                   [](HttpTransfer&, const HttpOutcome&) {});
    if (!transfer->Start(error)) return nullptr;
    std::unique_ptr<HttpResponseStream> stream(new HttpResponseStream(transfer));
    if (!transfer->WaitForHeaders(stream->statusCode_, stream->contentLength_)) {
        // No headers came, so the transfer has already ended and this zero-size read does not
        // block; it serves to fetch the stored failure text.
        uint8_t none = 0;
        if (transfer->Read(&none, 0, error) >= 0 || error.empty()) error = "No answer";
        return nullptr;
    }
    return stream;
}

HttpResponseStream::~HttpResponseStream() {
    Abort();
}

int64_t HttpResponseStream::Read(uint8_t* buffer, size_t size, std::string& error) {
    return transfer_->Read(buffer, size, error);
}

void HttpResponseStream::Abort() {
    if (!transfer_->ended()) transfer_->Cancel();
}

} // namespace engine
