// One WebSocket connection (ws or wss) on an I/O thread of its own, which alone touches the socket:
// connecting, the TLS handshake (checked through CertificatePolicy), whole messages sent in order
// and read whole (fragments joined, up to a size limit), and the closing handshake. Outcomes are
// reported through the handlers on that thread, until Dispose, after which nothing is reported.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebSocketConnection {
public:
    enum class MessageKind { Text, Binary };

    struct Handlers {
        std::function<void()> opened;
        std::function<void(MessageKind kind, std::vector<uint8_t> data)> message;
        // The closing handshake is over: the server's close code and reason.
        std::function<void(uint16_t code, std::string reason)> closed;
        // Connecting, reading or writing failed and the connection is over, with the close code
        // that stands for it: 1009 for a message over the limit (the server is sent that close),
        // else 1006.
        std::function<void(std::string error, uint16_t closeCode)> failed;
    };

    struct Options {
        std::vector<std::string> subProtocols;
        // The largest message read; a larger one fails the connection with close code 1009.
        uint64_t maxMessageBytes = 1u << 20;
    };

    explicit WebSocketConnection(Handlers handlers);
    ~WebSocketConnection();
    WebSocketConnection(const WebSocketConnection&) = delete;
    WebSocketConnection& operator=(const WebSocketConnection&) = delete;

    // Starts connecting to a ws:// or wss:// address. False, with the reason and nothing reported,
    // when the address cannot be used or a connection was already started.
    bool Connect(const std::string& url, const Options& options, std::string& error);
    // Queued in order behind the sends before it; done(ok) on the I/O thread once written.
    void Send(MessageKind kind, std::vector<uint8_t> data, std::function<void(bool ok)> done = {});
    // The closing handshake, after the sends already queued.
    void Close(uint16_t code, std::string reason, std::function<void(bool ok)> done = {});
    // Ends the connection at once and waits for the I/O thread; nothing is reported afterwards.
    // Safe twice; never call it from a handler.
    void Dispose();
    bool IsOpen() const;

    class Session;

private:
    Handlers handlers_;
    std::shared_ptr<Session> session_;
};

} // namespace engine
