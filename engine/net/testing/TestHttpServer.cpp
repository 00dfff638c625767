#include "engine/net/testing/TestHttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <stdexcept>

#include "engine/net/testing/TestCertificate.h"

namespace engine {

TestHttpServer::TestHttpServer(const TestCertificate* certificate) {
    if (certificate != nullptr) {
        server_ = std::make_unique<httplib::SSLServer>(certificate->certificate(), certificate->key());
        tls_ = true;
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // One request per connection, so stopping never waits for an idle kept-alive connection.
    server_->set_keep_alive_max_count(1);
    // A request counts as arrived before its handler runs and is recorded once it is answered, so
    // a client may see the answer first: reading the record waits for the answered ones.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++arrived_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->set_logger([this](const httplib::Request& req, const httplib::Response&) {
        std::lock_guard lock(mutex_);
        requests_.push_back({req.method, req.path, req.body, req.headers});
        recorded_.notify_all();
    });
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

void TestHttpServer::Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

void TestHttpServer::Stop() {
    if (!thread_.joinable()) return;
    // stop() only reaches a server whose accept loop has begun.
    while (!server_->is_running())
        std::this_thread::yield();
    server_->stop();
    thread_.join();
}

std::string TestHttpServer::Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    std::unique_lock lock(mutex_);
    recorded_.wait_for(lock, std::chrono::seconds(5), [this] { return requests_.size() >= arrived_; });
    return requests_;
}

size_t TestHttpServer::RequestCount() const {
    return Requests().size();
}

int32_t UnusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace engine
