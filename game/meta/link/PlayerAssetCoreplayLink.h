// The meta game's side of the puzzle's link: boosters and building coins are the player's counted
// assets, and a win fetches island previews and the next island. Installed at start-up, after the
// player assets and the island manager exist.
#pragma once

#include "game/coreplay/level/CoreplayMetaLink.h"

namespace game {

class PlayerAssetCoreplayLink : public CoreplayMetaLink {
public:
    int32_t GetAssetCount(AssetType InType) override;
    void AddAsset(AssetType InType, int32_t InCount) override;
    bool UseAsset(AssetType InType, int32_t InCount) override;
    void TryDownloadMoreSceneRes() override;
};

} // namespace game
