/*
 * Plays the game's backend on a local HTTP server for tests. A handler decodes and records each
 * request, then answers as its path's route says: with a text, a failure status, a broken-off
 * body, or only after a release. The tests change the routes while handlers run on the server's
 * side, so one mutex guards the routes, the records and the stop flag, and a condition variable
 * wakes held requests. Routes are registered before the server starts.
 */
#include "game/services/testing/LoopbackBackend.h"

#include <nlohmann/json.hpp>

#include "engine/system/Base64.h"
#include "game/framework/net/BackendEndpoints.h"

namespace testsupport {

// An empty key is allowed and means that bodies are only Base64, without the XOR step.
LoopbackBackend::LoopbackBackend(std::string bodyKey) : bodyKey_(std::move(bodyKey)) {}

LoopbackBackend::~LoopbackBackend() {
    Stop();
}

void LoopbackBackend::Start() {
    for (const char* path : {game::BackendEndpoints::PATH_DOTS, game::BackendEndpoints::PATH_SIGNUP, game::BackendEndpoints::PATH_CRASH,
                             game::BackendEndpoints::PATH_APP_CONFIG, game::BackendEndpoints::PATH_FEEDBACK}) {
        // Copied into a string that the handler captures by value, as the handler runs long after
        // this loop has ended.
        const std::string p = path;
        server_.server().Post(p, [this, p](const httplib::Request& req, httplib::Response& res) { Handle(p, req, res); });
    }
    server_.server().Get(kTimePath, [this](const httplib::Request& req, httplib::Response& res) {
        Handle(kTimePath, req, res);
    });
    server_.Start();
}

void LoopbackBackend::Stop() {
    {
        // The flag is set under the lock so that a handler about to wait can't miss it. Held
        // requests are woken before the server stops; a stop that waits for its handlers would
        // otherwise hang on them.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    server_.Stop();
}

std::string LoopbackBackend::BaseAddress() const {
    return server_.Url("");
}

// Sets the answer for later requests but wakes no held one; such a request waits for Release and
// then gets this text.
void LoopbackBackend::Answer(const std::string& path, std::string text) {
    std::lock_guard lock(mutex_);
    Route& r = routes_[path];
    r.mode = Mode::Answer;
    r.answer = std::move(text);
    r.status = 200;
}

// If set while a request is held, the mode survives Release, which only turns Hold into Answer, so
// the held request then ends with this status.
void LoopbackBackend::Fail(const std::string& path, int32_t status) {
    std::lock_guard lock(mutex_);
    Route& r = routes_[path];
    r.mode = Mode::Fail;
    r.status = status;
}

void LoopbackBackend::Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path].mode = Mode::Hold;
}

void LoopbackBackend::Cut(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path].mode = Mode::Cut;
}

void LoopbackBackend::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        Route& r = routes_[path];
        // The counter goes up even if nothing is held. A waiting request compares it with the
        // value it saw on arrival, so a later Hold can't undo a release that has been given.
        ++r.releases;
        if (r.mode == Mode::Hold) r.mode = Mode::Answer;
    }
    wake_.notify_all();
}

// Counts the requests waiting right now, so a test can wait for one to arrive before it acts. A
// path without a route gives 0 and isn't added.
size_t LoopbackBackend::HeldCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = routes_.find(path);
    return it == routes_.end() ? 0 : it->second.held;
}

// Undoes Base64 and then the XOR with the repeating key: with a key of "ab", bytes 0 and 2 are
// combined with 'a', bytes 1 and 3 with 'b'. Invalid Base64 gives an empty text.
std::string LoopbackBackend::Decode(const std::string& body) const {
    const auto bytes = engine::Base64::Decode(body);
    if (!bytes) return {};
    std::string out(bytes->begin(), bytes->end());
    if (!bodyKey_.empty()) {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char>(out[i] ^ bodyKey_[i % bodyKey_.size()]);
    }
    return out;
}

void LoopbackBackend::Handle(const std::string& path, const httplib::Request& req, httplib::Response& res) {
    Received got{path, nullptr, nullptr};
    if (req.method == "POST") {
        // The data member of a non-JSON post is a quoted text that need not be valid JSON itself.
        const std::string body = Decode(req.body);
        // With exceptions switched off, a text that isn't JSON gives a discarded value, which
        // isn't an object, so the raw text is recorded instead.
        const nlohmann::json decoded = nlohmann::json::parse(body, nullptr, false);
        if (decoded.is_object()) {
            got.data = decoded.value("data", nlohmann::json());
            got.deviceInfo = decoded.value("deviceInfo", nlohmann::json());
        } else {
            got.data = body;
        }
    }
    std::unique_lock lock(mutex_);
    // Recorded before any waiting, so a held request can already be seen by the test.
    received_.push_back(got);
    Route& route = routes_[path];
    if (route.mode == Mode::Hold) {
        // Remembers the count on arrival: if it is 3, the wait ends once it differs from 3 or the
        // backend stops. Waiting gives up the lock, so other requests and the test can go on.
        const uint64_t releases = route.releases;
        ++route.held;
        wake_.wait(lock, [&] { return stopping_ || routes_[path].releases != releases; });
        --routes_[path].held;
    }
    // Read again after the wait, since the mode may have changed meanwhile, and copied so that the
    // reply is built without holding the lock.
    const Route now = routes_[path];
    lock.unlock();
    switch (now.mode) {
    case Mode::Answer:
    // Hold can still be set here, for instance when Stop ended the wait; the request then gets the
    // normal answer.
    case Mode::Hold:
        res.status = 200;
        res.set_content(now.answer, "application/json");
        break;
    case Mode::Fail:
        res.status = now.status;
        res.set_content("refused", "text/plain");
        break;
    case Mode::Cut:
        // Announces 500 bytes, but the provider returns false at once, so the transfer breaks off
        // and the client sees a cut connection instead of a complete reply.
        res.set_content_provider(500, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        break;
    }
}

std::vector<LoopbackBackend::Received> LoopbackBackend::ReceivedAt(const std::string& path) const {
    // A request is recorded before it is answered, so whatever the game saw answered is here.
    std::lock_guard lock(mutex_);
    std::vector<Received> out;
    for (const Received& r : received_)
        if (r.path == path) out.push_back(r);
    return out;
}

std::vector<nlohmann::json> LoopbackBackend::Events() const {
    std::vector<nlohmann::json> out;
    for (const Received& r : ReceivedAt(game::BackendEndpoints::PATH_DOTS)) {
        // Posts whose data isn't an object with events are passed over, so the result is one flat
        // list across the uploads.
        if (!r.data.is_object() || !r.data.contains("events")) continue;
        for (const nlohmann::json& e : r.data["events"])
            out.push_back(e);
    }
    return out;
}

std::vector<std::string> LoopbackBackend::EventNames() const {
    std::vector<std::string> out;
    for (const nlohmann::json& e : Events())
        out.push_back(e.value("eventName", std::string()));
    return out;
}

// Gives one entry per post, with 0 for a post without events, so positions match the posts: an
// upload of five events and then an unreadable one give 5 and 0.
std::vector<size_t> LoopbackBackend::BatchSizes() const {
    std::vector<size_t> out;
    for (const Received& r : ReceivedAt(game::BackendEndpoints::PATH_DOTS))
        out.push_back(r.data.is_object() && r.data.contains("events") ? r.data["events"].size() : 0);
    return out;
}

} // namespace testsupport
