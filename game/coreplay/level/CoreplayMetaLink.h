// What the puzzle hands on to the meta game above it: the player's counted assets (boosters and
// building coins) and the steps of a win that belong to the gold box, the themes and the island
// downloads. The meta game installs its link at start-up; until then this base answers as a game
// without those parts: no assets, nothing to hand on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/shell/events/AssetType.h"

namespace game {

class CoreplayMetaLink {
public:
    virtual ~CoreplayMetaLink() = default;

    virtual int32_t GetAssetCount(AssetType /*InType*/) { return 0; }
    virtual void AddAsset(AssetType /*InType*/, int32_t /*InCount*/) {}
    // False, and nothing spent, when the count is too small.
    virtual bool UseAsset(AssetType /*InType*/, int32_t /*InCount*/) { return false; }

    // The win's steps after the building coins, called in this order.
    virtual void CheckAddGoldAsset() {}
    virtual void AddGoldProgress() {}
    virtual void UpdateThemeProgressUIData() {}
    virtual void CheckAndUnlockThemeItem() {}
    virtual void TryDownloadMoreTheme() {}
    virtual void TryDownloadMoreSceneRes() {}

    // The background bundle of the theme in use, for the level screen; none without themes.
    virtual std::string GetUsingThemeBgAddress() { return {}; }

    // The link in use; the base until one is installed.
    static CoreplayMetaLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<CoreplayMetaLink> InLink);
};

} // namespace game
