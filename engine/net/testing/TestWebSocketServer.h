// A WebSocket echo server on 127.0.0.1 for the network tests, plain or over TLS with a test
// certificate. Besides echoing (except on the path /quiet), a text message can ask it to answer in
// fragments ("fragments:T"), to close ("close:CODE:REASON"), to send a large message ("big:N") or
// to stay silent ("silent").
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TestCertificate;

class TestWebSocketServer {
public:
    // With a certificate, the server speaks wss.
    explicit TestWebSocketServer(const TestCertificate* certificate = nullptr);
    ~TestWebSocketServer();
    TestWebSocketServer(const TestWebSocketServer&) = delete;
    TestWebSocketServer& operator=(const TestWebSocketServer&) = delete;

    // "ws://127.0.0.1:port/path" or "wss://...".
    std::string Url(const std::string& path = "/") const;
    int32_t connections() const { return connections_.load(); }
    // Messages received, over all connections.
    int32_t messages() const { return messages_.load(); }
    // The close code the last client sent, 0 while none did.
    int32_t lastClientCloseCode() const { return lastClientClose_.load(); }
    // The sub-protocols the last client offered.
    std::string lastProtocols() const;
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::atomic<int32_t> connections_{0};
    std::atomic<int32_t> messages_{0};
    std::atomic<int32_t> lastClientClose_{0};
};

} // namespace engine
