#include "game/framework/net/WebSocketUtil.h"

namespace game {

void WebSocketUtil::Connect(const std::string& address, const WebSocketClient::MessageHandler& onMessage,
                            const WebSocketClient::ErrorHandler& onError, const WebSocketClient::OpenHandler& onOpen,
                            const WebSocketClient::CloseHandler& onClose) {
    if (WebSocketClient* known = Find(address)) {
        known->ReConnect();
        return;
    }
    auto client = std::make_unique<WebSocketClient>(address, onMessage, onError, onOpen, onClose);
    client->ConnectAsync();
    m_Sockets.emplace(address, std::move(client));
}

void WebSocketUtil::Add(std::unique_ptr<WebSocketClient> client) {
    if (!client || m_Sockets.count(client->m_Address) != 0) return;
    const std::string address = client->m_Address;
    m_Sockets.emplace(address, std::move(client));
}

WebSocketClient* WebSocketUtil::Find(const std::string& address) const {
    const auto it = m_Sockets.find(address);
    return it == m_Sockets.end() ? nullptr : it->second.get();
}

void WebSocketUtil::Send(const std::string& address, const std::string& text) {
    if (WebSocketClient* client = Find(address)) client->SendAsync(text);
}

void WebSocketUtil::StartPing(const std::string& address) {
    if (WebSocketClient* client = Find(address)) client->StartPing();
}

void WebSocketUtil::HeartCheck(const std::string& address) {
    if (WebSocketClient* client = Find(address)) client->HeartCheck();
}

void WebSocketUtil::Update() {
    for (auto& [address, client] : m_Sockets)
        client->Pump();
}

void WebSocketUtil::OnDestroy() {
    m_Sockets.clear();
    MonoSingleton<WebSocketUtil>::OnDestroy();
}

} // namespace game
