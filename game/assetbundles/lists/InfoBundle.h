// One entry of an asset list: a remote-class bundle's key, the key its file is packed and
// downloaded under, whether a copy is packed, its versions, its checksum and its size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct InfoBundle {
    std::string Key;
    std::string DownloadKey;
    int32_t Local = 0;
    int32_t Ver = 0;
    int32_t Sver = 0;
    std::string Crc;
    int32_t Size = 0;

    bool IsLocal() const { return Local == 1; }
    std::shared_ptr<InfoBundle> Copy() const { return std::make_shared<InfoBundle>(*this); }
};
JSONUTIL_RECORD(InfoBundle);

} // namespace game
