/*
 * Answers the puzzle's calls to the meta game by passing each to the manager that owns the matter:
 * assets, gold progress, themes or island scenes. The class holds no data of its own, so each
 * answer reflects the manager's state at the time of the call, and the order of calls is up to the
 * puzzle.
 */
#include "game/meta/link/PlayerAssetCoreplayLink.h"

#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/reward/GoldBoxConst.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeMgr.h"

namespace game {

int32_t PlayerAssetCoreplayLink::GetAssetCount(AssetType InType) {
    return PlayerAssetMgr::Instance().GetAssetCount(InType);
}

void PlayerAssetCoreplayLink::AddAsset(AssetType InType, int32_t InCount) {
    PlayerAssetMgr::Instance().AddAsset(InType, InCount);
}

bool PlayerAssetCoreplayLink::UseAsset(AssetType InType, int32_t InCount) {
    // The result tells the puzzle whether the spend went through: with 2 held, using 2 gives true
    // and using 1 more gives false.
    return PlayerAssetMgr::Instance().UseAsset(InType, InCount);
}

void PlayerAssetCoreplayLink::CheckAddGoldAsset() {
    GoldProgressMgr::Instance().CheckAddGoldAsset();
}

void PlayerAssetCoreplayLink::AddGoldProgress() {
    GoldProgressMgr::Instance().AddGoldProgress();
}

void PlayerAssetCoreplayLink::UpdateThemeProgressUIData() {
    ThemeMgr::Instance().UpdateThemeProgressUIData();
}

void PlayerAssetCoreplayLink::CheckAndUnlockThemeItem() {
    ThemeMgr::Instance().CheckAndUnlockThemeItem();
}

void PlayerAssetCoreplayLink::TryDownloadMoreTheme() {
    ThemeBgDownloader::TryDownloadMoreTheme();
}

std::string PlayerAssetCoreplayLink::GetUsingThemeBgAddress() {
    // Two steps: the theme manager names the background in use, and the downloader turns that id
    // into an address.
    return ThemeBgDownloader::GetGameBgAddress(ThemeMgr::Instance().GetUsingBgId());
}

void PlayerAssetCoreplayLink::TryDownloadMoreSceneRes() {
    IslandSceneResMgr::Instance().TryDownloadMoreSceneRes();
}

GoldBoxBar PlayerAssetCoreplayLink::GetGoldBoxBar() {
    const GoldProgressMgr& gold = GoldProgressMgr::Instance();
    // The braces fill the bar by position, so the values must stay in the order of its fields. The
    // first two are the gold manager's UI values.
    return {gold.UIGoldProgress, gold.UILevelsToObtainGold, GoldBoxConst::REWARDED_GOLD_COINS};
}

ThemeBar PlayerAssetCoreplayLink::GetThemeBar() {
    const ThemeMgr& themes = ThemeMgr::Instance();
    // Also filled by position; reordering the fields of ThemeBar means reordering this line.
    return {themes.HasTheme, themes.LastLevel, themes.NextLevel, themes.ItemId, themes.ResAddress};
}

} // namespace game
