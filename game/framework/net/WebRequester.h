// One web request (a GET or a POST) run as a step: it sends, waits over later frames, and reports
// the outcome through its callbacks on the main thread. Made only by the two factories; it keeps
// itself alive while its step runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace game {

class WebRequester : public std::enable_shared_from_this<WebRequester> {
public:
    static std::shared_ptr<WebRequester> CreateDownloadRequester(const std::string& url);
    // The body is the text's bytes; an empty text sends an empty body.
    static std::shared_ptr<WebRequester> CreateUploadRequester(const std::string& url,
                                                               const std::string& uploadText);
    // A request refused before it was sent: started, it sends nothing and reports the failure
    // (code 0) in the next frame, as any answer comes; stopped before then, it reports nothing.
    static std::shared_ptr<WebRequester> CreateRefusedRequester(const std::string& url);
    ~WebRequester();
    WebRequester(const WebRequester&) = delete;
    WebRequester& operator=(const WebRequester&) = delete;

    engine::Action<> OnSuccess;
    engine::Action<const std::vector<uint8_t>&> DealDownloadData;
    engine::Action<const std::string&> DealDownloadText;
    engine::Action<int64_t> OnFailed;
    engine::Action<> OnStop;

    bool Downloading() const { return downloading_; }

    void SetRequestHeader(const std::string& name, const std::string& value);
    // Starts the send step; nothing while it already runs.
    void StartRequest();
    // Stops a running step: OnStop and no other callback.
    void StopRequest();
    // StopRequest, then releases the platform request.
    void Dispose();

    // The platform request's live state; defaults once it is released.
    bool IsDone() const;
    float DownloadProgress() const;
    uint64_t DownloadedBytes() const;
    float UploadProgress() const;
    uint64_t UploadedBytes() const;
    bool Success() const;
    int64_t ResponseCode() const;
    std::string Error() const;
    std::string DownloadHandlerText() const;
    std::vector<uint8_t> DownloadHandlerData() const;
    const std::string& url() const { return url_; }

private:
    WebRequester(std::string url, std::shared_ptr<engine::WebRequest> request);
    static engine::Routine SendWebRequest(std::shared_ptr<WebRequester> self);
    static engine::Routine ReportRefusal(std::shared_ptr<WebRequester> self);

    std::string url_;
    std::shared_ptr<engine::WebRequest> request_;
    bool downloading_ = false;
    bool refused_ = false;
    engine::RoutineId step_ = 0;
};

} // namespace game
