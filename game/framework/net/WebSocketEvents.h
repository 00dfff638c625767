// What a WebSocket client hands its owner: the opcodes and close codes, the four event records
// (open, message, error, close), and the message records of a chat-style server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class WebSocketOpcode : uint8_t { Text = 1, Binary = 2, Close = 8 };

enum class WebSocketCloseCode : uint16_t {
    Normal = 1000,
    Away = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    Undefined = 1004,
    NoStatus = 1005,
    Abnormal = 1006,
    InvalidData = 1007,
    PolicyViolation = 1008,
    TooBig = 1009,
    MandatoryExtension = 1010,
    ServerError = 1011,
    TlsHandshakeFailure = 1015,
    Unknown = 65534,
};

// Declared for the owners; the client does not use it.
enum class SocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

struct OpenEventArgs {};

// A message from bytes or from text; the other form is made once, on first read.
class MessageEventArgs {
public:
    MessageEventArgs(WebSocketOpcode opcode, std::vector<uint8_t> rawData);
    MessageEventArgs(WebSocketOpcode opcode, std::string data);

    WebSocketOpcode Opcode;
    const std::vector<uint8_t>& RawData() const;
    const std::string& Data() const;
    bool IsText() const { return Opcode == WebSocketOpcode::Text; }
    bool IsBinary() const { return Opcode == WebSocketOpcode::Binary; }

private:
    mutable std::optional<std::vector<uint8_t>> rawData_;
    mutable std::optional<std::string> data_;
};

struct ErrorEventArgs {
    std::string Message;
    // The error's own text, when there was an error object.
    std::optional<std::string> Exception;
};

struct CloseEventArgs {
    explicit CloseEventArgs(uint16_t code) : Code(code) {}
    CloseEventArgs(uint16_t code, std::string reason) : Code(code), Reason(std::move(reason)) {}

    uint16_t Code = 0;
    std::optional<std::string> Reason;
    bool WasClean = false;
    // Code as a close code when it is one of them, else Unknown.
    WebSocketCloseCode StatusCode() const;
};

struct WebsocketMessagePingData {
    std::string type = "pong";
    std::string ToJson() const;
};

struct WebsocketMessageData {
    std::string type;
    std::string room_id;
    std::string user_id;
    std::string client_id;
    std::string client_name;
    std::string to_client_id = "all";
    std::string content = "all";
    std::string time;
    std::string ToJson() const;
};

// The members in the order above, for the framework's JSON writer.
void to_json(nlohmann::ordered_json& j, const WebsocketMessagePingData& m);
void to_json(nlohmann::ordered_json& j, const WebsocketMessageData& m);

struct WebsocketServerType {
    static constexpr const char* SERVER_TYPE_LOGIN = "login";
    static constexpr const char* SERVER_TYPE_CONNECT = "connect";
    static constexpr const char* SERVER_TYPE_SAY = "say";
    static constexpr const char* SERVER_TYPE_PING = "ping";
};

} // namespace game
