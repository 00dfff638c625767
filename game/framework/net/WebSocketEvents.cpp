#include "game/framework/net/WebSocketEvents.h"

#include <nlohmann/json.hpp>

#include "game/framework/util/JsonUtil.h"

namespace game {

MessageEventArgs::MessageEventArgs(WebSocketOpcode opcode, std::vector<uint8_t> rawData)
    : Opcode(opcode), rawData_(std::move(rawData)) {}

MessageEventArgs::MessageEventArgs(WebSocketOpcode opcode, std::string data) : Opcode(opcode), data_(std::move(data)) {}

const std::vector<uint8_t>& MessageEventArgs::RawData() const {
    if (!rawData_) rawData_.emplace(data_->begin(), data_->end());
    return *rawData_;
}

const std::string& MessageEventArgs::Data() const {
    if (!data_) data_.emplace(rawData_->begin(), rawData_->end());
    return *data_;
}

WebSocketCloseCode CloseEventArgs::StatusCode() const {
    switch (Code) {
    case 1000: case 1001: case 1002: case 1003: case 1004: case 1005: case 1006: case 1007: case 1008:
    case 1009: case 1010: case 1011: case 1015:
        return static_cast<WebSocketCloseCode>(Code);
    default:
        return WebSocketCloseCode::Unknown;
    }
}

void to_json(nlohmann::ordered_json& j, const WebsocketMessagePingData& m) {
    j["type"] = m.type;
}

void to_json(nlohmann::ordered_json& j, const WebsocketMessageData& m) {
    j["type"] = m.type;
    j["room_id"] = m.room_id;
    j["user_id"] = m.user_id;
    j["client_id"] = m.client_id;
    j["client_name"] = m.client_name;
    j["to_client_id"] = m.to_client_id;
    j["content"] = m.content;
    j["time"] = m.time;
}

std::string WebsocketMessagePingData::ToJson() const {
    return JsonUtil::SerializeObject(*this);
}

std::string WebsocketMessageData::ToJson() const {
    return JsonUtil::SerializeObject(*this);
}

} // namespace game
