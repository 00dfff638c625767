// One connection to a WebSocket server: connecting, sending and receiving happen on the
// connection's own I/O thread; every event (open, message, error, close) is queued and handed to
// the owner's handlers on the main thread by Pump. A heartbeat of 20-second steps in game time
// pings the server, drops a silent connection, and reconnects 20 seconds after a failure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/framework/net/WebSocketEvents.h"

namespace engine {
class WebSocketConnection;
}

namespace game {

class WebSocketClient {
public:
    using OpenHandler = engine::Action<WebSocketClient&, const OpenEventArgs&>;
    using MessageHandler = engine::Action<WebSocketClient&, const MessageEventArgs&>;
    using ErrorHandler = engine::Action<WebSocketClient&, const ErrorEventArgs&>;
    using CloseHandler = engine::Action<WebSocketClient&, const CloseEventArgs&>;

    static constexpr float m_HTime = 20.0f;
    // The largest message read; a larger one is an error and closes the connection with 1009.
    static constexpr uint64_t MAX_MESSAGE_BYTES = 1u << 20;

    WebSocketClient(std::string address, const MessageHandler& onMessage, const ErrorHandler& onError,
                    const OpenHandler& onOpen, const CloseHandler& onClose);
    WebSocketClient(std::string address, std::string subProtocol, const MessageHandler& onMessage,
                    const ErrorHandler& onError, const OpenHandler& onOpen, const CloseHandler& onClose);
    WebSocketClient(std::string address, std::vector<std::string> subProtocols, const MessageHandler& onMessage,
                    const ErrorHandler& onError, const OpenHandler& onOpen, const CloseHandler& onClose);
    // Stops every step and ends the connection; its thread is gone when this returns.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    const std::string m_Address;
    const std::vector<std::string> m_SubProtocols;
    engine::Event<WebSocketClient&, const OpenEventArgs&> OnOpen;
    engine::Event<WebSocketClient&, const MessageEventArgs&> OnMessage;
    engine::Event<WebSocketClient&, const ErrorEventArgs&> OnError;
    engine::Event<WebSocketClient&, const CloseEventArgs&> OnClose;

    // A second connection while one exists is the error event "Socket is busy.".
    void ConnectAsync();
    // The four do nothing unless the connection is open.
    void SendAsync(const std::vector<uint8_t>& data);
    void SendAsync(const std::string& text);
    void CloseAsync();
    void SendPingAsync();

    // The heartbeat: a ping every 20 s (a running heartbeat is stopped first).
    void StartPing();
    // A ping in 20 s, and the connection dropped 20 s after that unless HeartCheck comes again.
    void HeartCheck();
    // At most one pending: 20 s later the connection is ended and made again.
    void ReConnect();

    // Hands the queued events to the handlers, in order; main thread, once per frame.
    void Pump();

    bool m_IsOpening() const;
    bool m_LockReconnect() const { return lockReconnect_; }
    bool HasSocket() const;

    struct Shared;

private:
    void SocketDispose();
    void StopStep(engine::RoutineId& step);
    engine::Routine HeartbeatStep();
    engine::Routine ClientPingStep();
    engine::Routine ServerPingStep();
    engine::Routine ReconnectStep();

    std::shared_ptr<Shared> shared_;
    std::unique_ptr<engine::WebSocketConnection> socket_;
    uint32_t generation_ = 0;
    bool lockReconnect_ = false;
    engine::RoutineId heartbeatStep_ = 0;
    engine::RoutineId clientPingStep_ = 0;
    engine::RoutineId serverPingStep_ = 0;
    engine::RoutineId reconnectStep_ = 0;
};

} // namespace game
