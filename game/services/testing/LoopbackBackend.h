// The backend for tests: its routes ("/qel/dots", "/qel/signup", "/qel/crash", "/qel/appconfig"
// and the network-time link "/time") on a real HTTP server on 127.0.0.1. Each posted body is
// decoded with the body key and recorded as {data, deviceInfo} per path; per path the backend
// answers a text, fails with a code, holds a request until released, or cuts the connection.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/testing/TestHttpServer.h"

namespace testsupport {

class LoopbackBackend {
public:
    static constexpr const char* kTimePath = "/time";

    // One decoded request.
    struct Received {
        std::string path;
        nlohmann::json data;       // the "data" member: a JSON value, or the text as posted
        nlohmann::json deviceInfo; // the device record
    };

    explicit LoopbackBackend(std::string bodyKey);
    ~LoopbackBackend();
    LoopbackBackend(const LoopbackBackend&) = delete;
    LoopbackBackend& operator=(const LoopbackBackend&) = delete;

    void Start();
    void Stop();
    // "http://127.0.0.1:port": the backend host setting.
    std::string BaseAddress() const;

    // How a path answers from now on (by default: 200 with "{}").
    void Answer(const std::string& path, std::string text);
    void Fail(const std::string& path, int32_t status);
    void Hold(const std::string& path);
    void Cut(const std::string& path);
    // Lets held requests of the path go on, answered as the path is set then.
    void Release(const std::string& path);
    // Held requests of the path waiting right now.
    size_t HeldCount(const std::string& path) const;

    // Requests of the path answered or refused so far, in arrival order.
    std::vector<Received> ReceivedAt(const std::string& path) const;
    size_t CountAt(const std::string& path) const { return ReceivedAt(path).size(); }
    // Every event record posted to "/qel/dots", batch by batch, in arrival order.
    std::vector<nlohmann::json> Events() const;
    // The names of those events.
    std::vector<std::string> EventNames() const;
    // The batches posted to "/qel/dots": the number of records of each.
    std::vector<size_t> BatchSizes() const;

    // The body as the backend reads it: Base64, then XOR with the body key.
    std::string Decode(const std::string& body) const;

    engine::TestHttpServer& server() { return server_; }

private:
    enum class Mode { Answer, Fail, Hold, Cut };
    struct Route {
        Mode mode = Mode::Answer;
        std::string answer = "{}";
        int32_t status = 200;
        uint64_t releases = 0;
        size_t held = 0;
    };
    void Handle(const std::string& path, const httplib::Request& req, httplib::Response& res);

    std::string bodyKey_;
    engine::TestHttpServer server_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Route> routes_;
    std::vector<Received> received_;
    bool stopping_ = false;
};

} // namespace testsupport
