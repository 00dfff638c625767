// A real HTTP or HTTPS server on 127.0.0.1 with a port the system picks, run on its own thread for
// one test and stopped when it goes. Routes are cpp-httplib handlers; every request is recorded.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace engine {

class TestCertificate;

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    bool HasHeader(const std::string& name) const { return headers.count(name) != 0; }
};

class TestHttpServer {
public:
    // Plain HTTP, or HTTPS with the certificate (its key signs the handshakes).
    explicit TestHttpServer(const TestCertificate* certificate = nullptr);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Binds and starts serving; routes must be added before.
    void Start();
    void Stop();
    int32_t port() const { return port_; }
    // "http://127.0.0.1:port" or "https://127.0.0.1:port", followed by the path.
    std::string Url(const std::string& path) const;

    // The requests answered so far; waits (a few seconds at most) for those still being recorded.
    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;

private:
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int32_t port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    size_t arrived_ = 0;
    std::vector<RecordedRequest> requests_;
};

// A port on 127.0.0.1 that nothing listens on: bound, then closed.
int32_t UnusedLoopbackPort();

} // namespace engine
