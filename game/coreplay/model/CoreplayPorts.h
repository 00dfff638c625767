// What the puzzle asks of the modules above it, in two small ports held in engine::Seam and bound
// by the start-up: the meta game (the player's counted assets and the win's later steps) and the
// analytics (the start and end of every attempt). Unbound, each answers as a puzzle alone.
#pragma once

#include <cstdint>
#include <string>

#include "game/coreplay/model/AssetType.h"

namespace game {

class GameDataCtrl;

// Where the gold box bar stands after a win: the wins towards the box, the wins a box takes, and
// the coins a full box pays.
struct GoldBoxBar {
    int32_t progress = 0;
    int32_t total = 0;
    int32_t boxCoins = 0;
};

// The next theme that playing earns, as the win popup's theme bar shows it.
struct ThemeBar {
    bool hasTheme = false;
    int32_t lastLevel = 0;
    int32_t nextLevel = 0;
    int32_t itemId = 0;
    // The theme's bundle, which holds its thumbnail.
    std::string address;
};

// The meta game's side of a level: no assets and nothing to hand on until it is bound.
class CoreplayMetaPort {
public:
    virtual ~CoreplayMetaPort() = default;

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

    // What the win popup's bars show: an empty gold box, no theme ahead.
    virtual GoldBoxBar GetGoldBoxBar() { return {}; }
    virtual ThemeBar GetThemeBar() { return {}; }
};

// Where a level's analytics events go; nowhere until it is bound.
class LevelAnalyticsPort {
public:
    virtual ~LevelAnalyticsPort() = default;

    virtual void LogLevelStartEvent(const GameDataCtrl& /*InGameData*/, const std::string& /*InEntryType*/) {}
    virtual void LogLevelEndEvent(const GameDataCtrl& /*InGameData*/, const std::string& /*InEndReason*/) {}
    // "S_E_P": the option is "play" or "skip".
    virtual void LogSpecialRecommendPopShow(int32_t /*InLevel*/, const std::string& /*InOption*/) {}
};

} // namespace game
