// The WebSocket clients of the run by server address, pumped once per frame. A client stays
// registered after it closes, so connecting to its address again reconnects it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/framework/core/MonoSingleton.h"
#include "game/framework/net/WebSocketClient.h"

namespace game {

class WebSocketUtil : public MonoSingleton<WebSocketUtil> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"WebSocketUtil"};
    using BindGameObjClass = WebSocketUtil;

    // A registered address is reconnected (its handlers stay); otherwise a client is made,
    // connected and registered.
    void Connect(const std::string& address, const WebSocketClient::MessageHandler& onMessage,
                 const WebSocketClient::ErrorHandler& onError, const WebSocketClient::OpenHandler& onOpen,
                 const WebSocketClient::CloseHandler& onClose);
    // Registers the client unless its address is taken.
    void Add(std::unique_ptr<WebSocketClient> client);
    void Send(const std::string& address, const std::string& text);
    void StartPing(const std::string& address);
    void HeartCheck(const std::string& address);
    WebSocketClient* Find(const std::string& address) const;

    void Update() override;
    // The clients end, with their threads, before the component goes.
    void OnDestroy() override;
    const char* TypeName() const override { return "WebSocketUtil"; }

    std::map<std::string, std::unique_ptr<WebSocketClient>> m_Sockets;
};

} // namespace game
