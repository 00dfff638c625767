/*
 * Runs one HTTP or local-file transfer on a libcurl easy handle. Start checks the address, sets
 * the options and hands the object to the network thread; libcurl then calls the thunks, which
 * pass header lines, body bytes and upload progress to the object, and OnFinished reports the end.
 * With a stream sink the network thread fills pending_ and a reader empties it through Read, both
 * under streamMutex_; a full queue pauses the transfer until the reader has drained it below half.
 * Counters and status are atomics, so other threads can poll them.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/net/NetSettings.h"

namespace engine {
namespace {
// How much of an answer a stream keeps before the transfer waits for its reader.
constexpr size_t kStreamWindow = 1 << 20;

// Other 3xx codes, such as 304, count as final answers in OnHeaderLine.
bool IsFollowedRedirect(int64_t status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}
// The path of a file:// address made by LocalFileAddress::FromPath.
std::string LocalPath(const std::string& url) {
    CURLU* handle = curl_url();
    std::string path;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* p = nullptr;
        // Decoding turns %20 back into a space, so the file system is asked for the real name.
        if (curl_url_get(handle, CURLUPART_PATH, &p, CURLU_URLDECODE) == CURLUE_OK && p != nullptr) path = p;
        curl_free(p);
    }
    curl_url_cleanup(handle);
    return path;
}
} // namespace

bool HttpTransfer::CheckUrl(const std::string& url, std::string& error, std::string* host,
                            std::string* schemeOut, bool localFile) {
    CURLU* handle = curl_url();
    const CURLUcode rc = curl_url_set(handle, CURLUPART_URL, url.c_str(), 0);
    bool ok = rc == CURLUE_OK;
    if (!ok) {
        error = std::string("Invalid address: ") + curl_url_strerror(rc);
    } else {
        char* scheme = nullptr;
        curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0);
        const std::string s = scheme != nullptr ? scheme : "";
        curl_free(scheme);
        // Reads as a choice: with localFile the scheme must be file, otherwise it must be http or
        // https.
        if (localFile ? s != "file" : s != "http" && s != "https") {
            ok = false;
            error = "Invalid address: unsupported scheme '" + s + "'";
        } else {
            if (schemeOut != nullptr) *schemeOut = s;
            if (host != nullptr) {
                char* h = nullptr;
                curl_url_get(handle, CURLUPART_HOST, &h, 0);
                *host = h != nullptr ? h : "";
                curl_free(h);
                // An IPv6 host comes back in brackets: "[::1]" is stored as "::1".
                if (host->size() > 2 && host->front() == '[' && host->back() == ']') {
                    *host = host->substr(1, host->size() - 2);
                }
            }
        }
    }
    curl_url_cleanup(handle);
    return ok;
}

HttpTransfer::HttpTransfer(HttpRequestSpec spec, Sink sink, Finished finished)
    : spec_(std::move(spec)), sink_(sink), finished_(std::move(finished)) {}

// A file still set here was not closed by OnFinished, for example because Start returned false.
HttpTransfer::~HttpTransfer() {
    curl_slist_free_all(headerList_);
    if (file_ != nullptr) std::fclose(file_);
}

bool HttpTransfer::Start(std::string& error) {
    std::string scheme;
    // Also fills the host for the certificate check and keeps the scheme, which later limits where
    // redirects may go.
    if (!CheckUrl(spec_.url, error, &checkContext_.host, &scheme, spec_.localFile)) return false;
    if (!NetworkThread::Running()) {
        error = "The network is shut down";
        return false;
    }
    CURL* e = easy();
    curl_easy_setopt(e, CURLOPT_URL, spec_.url.c_str());
    if (spec_.method == "POST" || spec_.method == "PUT") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec_.body.size()));
        // libcurl does not copy these bytes: spec_.body must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, spec_.body.data());
        // PUT reuses the POST upload path and replaces just the verb.
        if (spec_.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        uploadTotal_ = static_cast<int64_t>(spec_.body.size());
    } else if (spec_.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, spec_.method.c_str());
    }
    // The body goes at once: no interim answer is awaited before it.
    headerList_ = curl_slist_append(headerList_, "Expect:");
    for (const auto& [name, value] : spec_.headers) {
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    }
    // libcurl keeps a pointer to the list, so it is freed in the destructor and not here.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headerList_);
    const NetSettings limits = NetSettings::Current();
    memoryLimit_ = limits.maxMemoryAnswerBytes;
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, spec_.localFile ? "file" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, spec_.followRedirects && !spec_.localFile ? 1L : 0L);
    if (spec_.localFile) {
        // A file announces no length: its size gives the progress its end.
        std::error_code ec;
        const auto size = std::filesystem::file_size(LocalPath(spec_.url), ec);
        downloadTotal_ = ec ? -1 : static_cast<int64_t>(size);
    }
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    // A redirect never leaves http(s), and never drops from https to plain http.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FAILONERROR, spec_.failOnHttpError ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.lowSpeedBytesPerSecond));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedSeconds));
    int32_t timeout = spec_.timeoutSeconds;
    // File and stream transfers get no overall deadline unless the request sets one, since a long
    // download may be healthy; the low-speed limit above still applies to them.
    if (timeout <= 0 && sink_ == Sink::Memory) timeout = limits.defaultTimeoutSeconds;
    if (timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(timeout));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::WriteThunk);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpTransfer::HeaderThunk);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    // Without this libcurl never calls the progress function, and uploaded_ would stay 0.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::ProgressThunk);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    if (spec_.useCertificateCheck) {
        checkContext_.sender = this;
        CertificatePolicy::ApplyCheck(e, checkContext_);
    } else {
        CertificatePolicy::ApplyTrust(e);
    }
    // From here callbacks may run on the network thread, so the file, the progress handler and all
    // options must be set before. shared_from_this requires that a shared_ptr already owns the
    // object.
    NetworkThread::Shared().Start(shared_from_this());
    return true;
}

void HttpTransfer::Cancel() {
    if (NetworkThread::Running()) NetworkThread::Shared().Cancel(shared_from_this());
}

size_t HttpTransfer::WriteThunk(char* data, size_t size, size_t n, void* self) {
    return static_cast<HttpTransfer*>(self)->OnWrite(data, size * n);
}

size_t HttpTransfer::HeaderThunk(char* data, size_t size, size_t n, void* self) {
    static_cast<HttpTransfer*>(self)->OnHeaderLine(data, size * n);
    // Any other count would make libcurl fail the transfer, so ignored header lines are reported
    // as taken too.
    return size * n;
}

int HttpTransfer::ProgressThunk(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulNow) {
    // Download figures are ignored here because OnWrite counts the bytes it accepts. Returning
    // nonzero would abort the transfer.
    static_cast<HttpTransfer*>(self)->uploaded_ = static_cast<int64_t>(ulNow);
    return 0;
}

void HttpTransfer::OnHeaderLine(const char* data, size_t size) {
    // The blank line closes a header block, and one transfer can have several: a followed 302 and
    // then a 200 give two.
    const bool blank = (size == 2 && data[0] == '\r' && data[1] == '\n') || (size == 1 && data[0] == '\n');
    if (!blank) return;
    long status = 0;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    // Interim 1xx answers and redirects about to be followed are skipped, so the reader is not
    // woken with their status or length.
    if (status < 200 || (spec_.followRedirects && IsFollowedRedirect(status))) return;
    curl_off_t length = -1;
    curl_easy_getinfo(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    responseCode_ = status;
    downloadTotal_ = static_cast<int64_t>(length);
    if (sink_ == Sink::Stream) {
        std::lock_guard lock(streamMutex_);
        // responseCode_ is stored before this flag is set, so a woken WaitForHeaders reads the
        // matching status.
        headersDone_ = true;
        streamLength_ = static_cast<int64_t>(length);
        streamWake_.notify_all();
    }
}

// Returns size when the piece was taken. A return of 0 makes libcurl end the transfer with a write
// error.
size_t HttpTransfer::OnWrite(const char* data, size_t size) {
    switch (sink_) {
    case Sink::Memory:
        // An answer past the limit is dropped whole, never kept in part.
        if (static_cast<int64_t>(body_.size() + size) > memoryLimit_ || downloadTotal_.load() > memoryLimit_) {
            // The flag lets OnFinished replace libcurl's write error with the real reason. With a
            // limit of 1000 and an announced length of 5000, the first piece already lands here.
            tooLarge_ = true;
            // Swapping with an empty vector gives the memory back, which clear() would not.
            std::vector<uint8_t>().swap(body_);
            return 0;
        }
        body_.insert(body_.end(), data, data + size);
        break;
    case Sink::File:
        if (file_ == nullptr || std::fwrite(data, 1, size, file_) != size) return 0;
        break;
    case Sink::Stream: {
        std::lock_guard lock(streamMutex_);
        // An empty queue takes a piece of whatever size, so a transfer cannot stall on one larger
        // than the window. Otherwise 1,040,000 queued bytes plus 16,384 exceed 1,048,576 and pause
        // it.
        if (!pending_.empty() && pending_.size() + size > kStreamWindow) {
            paused_ = true;
            // libcurl keeps the refused piece and delivers it again after the resume, so it is
            // neither queued nor counted now.
            return CURL_WRITEFUNC_PAUSE;
        }
        pending_.insert(pending_.end(), data, data + size);
        streamWake_.notify_all();
        break;
    }
    }
    const int64_t received = downloaded_ += static_cast<int64_t>(size);
    if (progress_) progress_(received, downloadTotal_.load());
    return size;
}

void HttpTransfer::OnFinished(CURLcode code, bool cancelled) {
    if (file_ != nullptr) {
        // Closing flushes the last buffered bytes, so a full disk may show only here; it then
        // turns a success into a write error. It comes before finished_, so the handler finds the
        // file complete.
        if (std::fclose(file_) != 0 && code == CURLE_OK) code = CURLE_WRITE_ERROR;
        file_ = nullptr;
    }
    HttpOutcome outcome;
    outcome.code = code;
    outcome.cancelled = cancelled;
    long status = 0;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    outcome.responseCode = status;
    responseCode_ = status;
    outcome.error = cancelled ? std::string("Request aborted") : ErrorText(code);
    if (tooLarge_ && !cancelled)
        outcome.error = "The answer is larger than the limit of " + std::to_string(memoryLimit_) + " bytes";
    if (sink_ == Sink::Stream) {
        std::lock_guard lock(streamMutex_);
        streamEnded_ = true;
        // The text must not be empty, because Read takes an empty streamError_ for a normal end.
        if (code != CURLE_OK || cancelled)
            streamError_ = outcome.error.empty() ? "Transfer failed" : outcome.error;
        streamWake_.notify_all();
    }
    // Set before the handler runs, so it sees ended() as true. A stream reader woken above may
    // briefly still see false.
    ended_ = true;
    if (finished_) finished_(*this, outcome);
}

bool HttpTransfer::WaitForHeaders(int64_t& status, int64_t& contentLength) {
    std::unique_lock lock(streamMutex_);
    streamWake_.wait(lock, [this] { return headersDone_ || streamEnded_; });
    status = responseCode_.load();
    contentLength = streamLength_;
    // Stays true when the transfer fails after its headers; that failure then surfaces in Read.
    return headersDone_;
}

int64_t HttpTransfer::Read(uint8_t* buffer, size_t size, std::string& error) {
    bool resume = false;
    size_t n = 0;
    {
        std::unique_lock lock(streamMutex_);
        streamWake_.wait(lock, [this] { return !pending_.empty() || streamEnded_; });
        // The end is looked at only once the queue is empty, so bytes received before a failure
        // still reach the reader.
        if (pending_.empty()) {
            if (!streamError_.empty()) {
                error = streamError_;
                return -1;
            }
            return 0;
        }
        n = std::min(size, pending_.size());
        std::copy_n(pending_.begin(), n, buffer);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        // Resuming below 524,288 bytes, not as soon as there is room, avoids a pause and resume
        // around each small read. Clearing paused_ under the lock lets one Read ask for it.
        if (paused_ && pending_.size() < kStreamWindow / 2) {
            paused_ = false;
            resume = true;
        }
    }
    // Called after the lock is released, because OnWrite needs streamMutex_ on the network thread.
    if (resume && NetworkThread::Running()) NetworkThread::Shared().Resume(shared_from_this());
    return static_cast<int64_t>(n);
}

} // namespace engine
