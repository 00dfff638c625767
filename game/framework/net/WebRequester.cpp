/*
 * Runs a single HTTP exchange as a coroutine step and turns its end into callbacks. StartRequest
 * hands the step a shared pointer to the requester; after the wait the step calls the success or
 * failure callbacks, clears downloading_ and releases request_. downloading_ blocks a second start
 * and lets StopRequest act once per run. The getters read request_ live, so the answer can be read
 * inside the callbacks and turns to defaults after them.
 */
#include "game/framework/net/WebRequester.h"

#include "game/framework/core/StepRunner.h"
#include "game/framework/log/LogUtil.h"

namespace game {

WebRequester::WebRequester(std::string url, std::shared_ptr<engine::WebRequest> request)
    : url_(std::move(url)), request_(std::move(request)) {}

WebRequester::~WebRequester() = default;

std::shared_ptr<WebRequester> WebRequester::CreateDownloadRequester(const std::string& url) {
    return std::shared_ptr<WebRequester>(new WebRequester(url, engine::WebRequest::Get(url)));
}

std::shared_ptr<WebRequester> WebRequester::CreateUploadRequester(const std::string& url,
                                                                  const std::string& uploadText) {
    return std::shared_ptr<WebRequester>(new WebRequester(url, engine::WebRequest::Post(url, uploadText)));
}

std::shared_ptr<WebRequester> WebRequester::CreateRefusedRequester(const std::string& url) {
    // With no platform request, headers are dropped and the getters give their defaults; refused_
    // lets StartRequest tell this case from a requester already released.
    auto requester = std::shared_ptr<WebRequester>(new WebRequester(url, nullptr));
    requester->refused_ = true;
    return requester;
}

void WebRequester::SetRequestHeader(const std::string& name, const std::string& value) {
    if (request_) request_->SetRequestHeader(name, value);
}

void WebRequester::StartRequest() {
    if (downloading_) return;
    if (refused_) {
        downloading_ = true;
        step_ = StepRunner::Start(ReportRefusal(shared_from_this()));
        return;
    }
    if (!request_ || request_->isSent()) return;
    downloading_ = true;
    step_ = StepRunner::Start(SendWebRequest(shared_from_this()));
}

engine::Routine WebRequester::ReportRefusal(std::shared_ptr<WebRequester> self) {
    // The wait keeps OnFailed from running inside StartRequest.
    co_await engine::NextFrame{};
    self->step_ = 0;
    self->refused_ = false; // reported once
    // downloading_ is still set here, so a StartRequest made from OnFailed does nothing.
    if (self->OnFailed) self->OnFailed(0);
    self->downloading_ = false;
}

engine::Routine WebRequester::SendWebRequest(std::shared_ptr<WebRequester> self) {
    // A hold of the step's own: a callback may call Dispose, which empties request_ while data()
    // and text() are still to be read.
    const std::shared_ptr<engine::WebRequest> request = self->request_;
    request->SendWebRequest();
    co_await engine::WaitFor(request);
    self->step_ = 0; // the step is ending: a stop from a callback has no step left to stop
    if (request->result() == engine::WebRequestResult::Success) {
        if (self->OnSuccess) self->OnSuccess();
        if (self->DealDownloadData) self->DealDownloadData(request->data());
        if (self->DealDownloadText) self->DealDownloadText(request->text());
    } else {
        // The status of an answer that arrived whole; an answer cut short counts as none.
        const int64_t code =
            request->result() == engine::WebRequestResult::ProtocolError ? request->responseCode() : 0;
        // A ProtocolError with status 404 passes 404 and is logged below; any other failure passes
        // 0 and is not logged.
        if (self->OnFailed) self->OnFailed(code);
        if (code != 0) {
            LogUtil::LogErrorFormat("Request Failed: {0}; ResponseCode: {1}", LogModule::NetworkModule,
                                    self->url_, code);
        }
    }
    // Cleared before Dispose, whose StopRequest would otherwise abort the finished request and
    // call OnStop.
    self->downloading_ = false;
    self->Dispose();
}

void WebRequester::StopRequest() {
    if (!downloading_) return;
    // The state is cleared before Abort and OnStop, so a StopRequest or Dispose made from OnStop
    // finds nothing running and OnStop is not called twice.
    const engine::RoutineId step = step_;
    step_ = 0;
    downloading_ = false;
    if (request_) request_->Abort();
    if (OnStop) OnStop();
    // Last: stopping the step may drop the step's own hold on this requester.
    const auto keep = shared_from_this();
    if (step != 0) StepRunner::Stop(step);
}

void WebRequester::Dispose() {
    StopRequest();
    request_.reset();
}

bool WebRequester::IsDone() const {
    return request_ && request_->isDone();
}
float WebRequester::DownloadProgress() const {
    return request_ ? request_->downloadProgress() : 0.0f;
}
uint64_t WebRequester::DownloadedBytes() const {
    return request_ ? request_->downloadedBytes() : 0;
}
float WebRequester::UploadProgress() const {
    return request_ ? request_->uploadProgress() : 0.0f;
}
uint64_t WebRequester::UploadedBytes() const {
    return request_ ? request_->uploadedBytes() : 0;
}
bool WebRequester::Success() const {
    return request_ && request_->result() == engine::WebRequestResult::Success;
}
int64_t WebRequester::ResponseCode() const {
    return request_ ? request_->responseCode() : 0;
}
std::string WebRequester::Error() const {
    return request_ ? request_->error() : std::string();
}
std::string WebRequester::DownloadHandlerText() const {
    return request_ ? request_->text() : std::string();
}
std::vector<uint8_t> WebRequester::DownloadHandlerData() const {
    return request_ ? request_->data() : std::vector<uint8_t>();
}

} // namespace game
