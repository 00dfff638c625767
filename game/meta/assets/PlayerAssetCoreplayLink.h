// The meta game's side of the puzzle's link: boosters and building coins are the player's counted
// assets. Installed at start-up, after the player assets exist.
#pragma once

#include "game/coreplay/level/CoreplayMetaLink.h"

namespace game {

class PlayerAssetCoreplayLink : public CoreplayMetaLink {
public:
    int32_t GetAssetCount(AssetType InType) override;
    void AddAsset(AssetType InType, int32_t InCount) override;
    bool UseAsset(AssetType InType, int32_t InCount) override;
};

} // namespace game
