// One HTTP transfer on the network thread, shared by web requests and the file-transfer client:
// the request (method, headers, body), where the answer goes (memory, a file, or a bounded stream
// a reader drains), live progress readable from any thread, and the report of its end.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/CertificatePolicy.h"
#include "engine/net/NetworkThread.h"

namespace engine {

struct HttpRequestSpec {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int32_t timeoutSeconds = 0; // 0: the default of NetSettings for answers in memory, else none
    bool followRedirects = true;
    bool failOnHttpError = false;     // an error status ends the transfer before its body is taken
    bool useCertificateCheck = false; // consult the process-wide check
    // A file:// address of a file already checked by the caller; nothing else is read then.
    bool localFile = false;
};

struct HttpOutcome {
    CURLcode code = CURLE_OK;
    bool cancelled = false;
    int64_t responseCode = 0;
    std::string error;
};

class HttpTransfer final : public NetTransfer, public std::enable_shared_from_this<HttpTransfer> {
public:
    enum class Sink { Memory, File, Stream };
    using Finished = std::function<void(HttpTransfer&, const HttpOutcome&)>;

    // False with the reason when the address cannot be used.
    // Only http and https, or with localFile only file.
    static bool CheckUrl(const std::string& url, std::string& error, std::string* host = nullptr,
                         std::string* scheme = nullptr, bool localFile = false);

    HttpTransfer(HttpRequestSpec spec, Sink sink, Finished finished);
    ~HttpTransfer() override;

    // A file sink writes to this already opened file; the transfer closes it when it ends.
    void SetFile(std::FILE* file) { file_ = file; }
    // Called on the network thread after each piece of the answer is taken (received, total or -1).
    void SetProgressHandler(std::function<void(int64_t, int64_t)> handler) { progress_ = std::move(handler); }
    const HttpRequestSpec& spec() const { return spec_; }

    // Starts on the network thread; false when the address cannot be used (error says why).
    bool Start(std::string& error);
    void Cancel();

    int64_t downloadedBytes() const { return downloaded_.load(); }
    // -1 while the length is not announced.
    int64_t downloadTotal() const { return downloadTotal_.load(); }
    int64_t uploadedBytes() const { return uploaded_.load(); }
    int64_t uploadTotal() const { return uploadTotal_.load(); }
    int64_t responseCode() const { return responseCode_.load(); }
    bool ended() const { return ended_.load(); }

    // The answer taken in memory; read after the end.
    std::vector<uint8_t> TakeBody() { return std::move(body_); }

    // Stream sink: blocks until the answer's headers came or the transfer ended. True when a
    // status arrived; contentLength is -1 when none was announced.
    bool WaitForHeaders(int64_t& status, int64_t& contentLength);
    // Stream sink: blocks until bytes are there. The count read; 0 at the end of the answer, -1
    // when the transfer failed or was cancelled (error says why).
    int64_t Read(uint8_t* buffer, size_t size, std::string& error);

private:
    void OnFinished(CURLcode code, bool cancelled) override;
    size_t OnWrite(const char* data, size_t size);
    void OnHeaderLine(const char* data, size_t size);
    static size_t WriteThunk(char* data, size_t size, size_t n, void* self);
    static size_t HeaderThunk(char* data, size_t size, size_t n, void* self);
    static size_t ReadThunk(char* data, size_t size, size_t n, void* self);
    static int ProgressThunk(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                             curl_off_t ulNow);

    HttpRequestSpec spec_;
    Sink sink_;
    Finished finished_;
    std::function<void(int64_t, int64_t)> progress_;
    CertificateCheckContext checkContext_;
    curl_slist* headerList_ = nullptr;
    size_t bodySent_ = 0;
    std::FILE* file_ = nullptr;
    std::vector<uint8_t> body_;
    int64_t memoryLimit_ = 0;
    bool tooLarge_ = false;

    std::atomic<int64_t> downloaded_{0};
    std::atomic<int64_t> downloadTotal_{-1};
    std::atomic<int64_t> uploaded_{0};
    std::atomic<int64_t> uploadTotal_{0};
    std::atomic<int64_t> responseCode_{0};
    std::atomic<bool> ended_{false};

    // Stream sink state.
    std::mutex streamMutex_;
    std::condition_variable streamWake_;
    std::deque<uint8_t> pending_;
    bool headersDone_ = false;
    bool paused_ = false;
    bool streamEnded_ = false;
    std::string streamError_;
    int64_t streamLength_ = -1;
};

} // namespace engine
