// Where an asset lives: the key of its bundle ("common/1config") and its file name inside that
// bundle ("UIConfig.json"). The argument of every load through the bundle managers.
#pragma once

#include <string>

namespace game {

struct AssetAddress {
    AssetAddress(std::string InKey, std::string InName) : key(std::move(InKey)), name(std::move(InName)) {}
    const std::string key;
    const std::string name;
};

} // namespace game
