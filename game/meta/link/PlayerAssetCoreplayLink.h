// The meta game's side of the puzzle's meta port: boosters and building coins are the player's
// counted assets, and a win fills the gold box, moves the themes on and fetches the next theme
// backgrounds, island previews and the next island; the win popup's bars read the gold box and the
// next theme here. The start-up binds it.
#pragma once

#include "game/coreplay/model/CoreplayPorts.h"

namespace game {

class PlayerAssetCoreplayLink final : public CoreplayMetaPort {
public:
    int32_t GetAssetCount(AssetType InType) override;
    void AddAsset(AssetType InType, int32_t InCount) override;
    bool UseAsset(AssetType InType, int32_t InCount) override;
    void CheckAddGoldAsset() override;
    void AddGoldProgress() override;
    void UpdateThemeProgressUIData() override;
    void CheckAndUnlockThemeItem() override;
    void TryDownloadMoreTheme() override;
    std::string GetUsingThemeBgAddress() override;
    void TryDownloadMoreSceneRes() override;
    GoldBoxBar GetGoldBoxBar() override;
    ThemeBar GetThemeBar() override;
};

} // namespace game
