/*
 * Joins the theme catalogue with the player's record: it grants level themes by the number of
 * levels played and works out the next one to show as a reward. The catalogue's pending list
 * drives both, and a theme granted in one check stays on it until the next. Callers depend on the
 * order of the two steps: start-up grants first and then computes the reward, while a win computes
 * first so that the theme just reached is still shown.
 */
#include "game/meta/theme/ThemeMgr.h"

#include <algorithm>

#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/theme/ThemeBgDownloader.h"

namespace game {

// HasInstance is asked first, so that Instance is not called before the level controller exists.
int32_t ThemeMgr::PlayedLevelCount() {
    if (!CoreplayMgr::HasInstance() || !CoreplayMgr::Instance().gameData) return 0;
    return CoreplayMgr::Instance().PlayedLevelCount();
}

// The catalogue must be loaded before the steps that walk it, and the record must exist before
// themes are granted. Downloads come last, once the record and the reward data are settled.
void ThemeMgr::Initialize() {
    configMgr.LoadItemsConfig();
    themeDataCtrl->GetDefaultSaveData();
    readOnlyBgId.clear();
    for (const ThemeItemConfig& item : configMgr.SortedBgs()) readOnlyBgId.push_back(item.Id);
    CheckAndUnlockThemeItem();
    UpdateThemeProgressUIData();
    ThemeBgDownloader::TryDownloadMoreTheme();
}

void ThemeMgr::CheckAndUnlockThemeItem() {
    const int32_t played = PlayedLevelCount();
    std::vector<ThemeItemConfig>& pending = configMgr.SortedUnlockByLevelItems;
    // Ids are collected here and erased after the loop, since erasing from pending while walking
    // it would invalidate the iteration.
    std::vector<int32_t> obtained;
    for (const ThemeItemConfig& item : pending) {
        if (CheckThemeItemObtained(item.Id)) {
            obtained.push_back(item.Id);
        } else if (item.UnlockLevel != 0 && played >= item.UnlockLevel) {
            // Leaves the list at the next check, so the win that reached it still shows it.
            ObtainTheme(item.Id);
        }
    }
    std::erase_if(pending, [&obtained](const ThemeItemConfig& item) {
        return std::find(obtained.begin(), obtained.end(), item.Id) != obtained.end();
    });
    // The default theme is assumed present: it ships with the game.
    const int32_t using_ = GetUsingBgId();
    // Only the theme in use changes; the one whose background is missing stays owned.
    if (using_ != ThemeConfigMgr::DefaultBgId && !ThemeBgDownloader::CheckHasDownloadThemeBg(using_))
        themeDataCtrl->UseDefaultBg(ThemeConfigMgr::DefaultBgId);
}

void ThemeMgr::UpdateThemeProgressUIData() {
    HasTheme = GetNextThemeRewardInfo(LastLevel, NextLevel, ItemId, ResAddress);
}

bool ThemeMgr::ObtainTheme(int32_t InId) {
    if (configMgr.Find(InId) == nullptr) return false;
    return themeDataCtrl->ObtainTheme(InId);
}

const ThemeItemConfig& ThemeMgr::GetBgConfig(int32_t InId) const {
    if (const ThemeItemConfig* item = configMgr.Find(InId)) return *item;
    LogUtil::LogErrorFormat("Error In Theme Ctrl GetBgConfig {0}", LogModule::Theme, InId);
    // Dereferenced without a check, so the catalogue must hold the default theme.
    return *configMgr.Find(ThemeConfigMgr::DefaultBgId);
}

bool ThemeMgr::GetNextThemeRewardInfo(int32_t& OutLastLevel, int32_t& OutNextLevel, int32_t& OutItemId,
                                      std::string& OutResAddress) const {
    OutLastLevel = 0;
    OutNextLevel = 0;
    OutItemId = 0;
    OutResAddress.clear();
    const std::vector<ThemeItemConfig>& pending = configMgr.SortedUnlockByLevelItems;
    const int32_t played = PlayedLevelCount();
    // Relies on pending being sorted by rising level, so that its last entry is the highest. With
    // a last level of 20, a count of 20 already returns false.
    if (pending.empty() || played >= pending.back().UnlockLevel) return false;
    // Walks the whole catalogue because themes already passed drop out of pending. The strict
    // comparison keeps a level just reached from being the bar's start: at 12 played with themes
    // at 5 and 12, the bar runs from 5 to 12.
    for (const ThemeItemConfig& item : configMgr.SortedBgs())
        if (item.Way() == BgObtainWay::Level && item.UnlockLevel < played)
            OutLastLevel = std::max(OutLastLevel, item.UnlockLevel);
    for (const ThemeItemConfig& item : pending) {
        // A level equal to the count is kept, so the win that reaches it can show it. If that
        // theme is already owned, the loop moves on and overwrites the outputs with the next
        // entry.
        if (item.UnlockLevel < played) continue;
        OutNextLevel = item.UnlockLevel;
        OutItemId = item.Id;
        if (!CheckThemeItemObtained(item.Id)) {
            OutResAddress = ThemeBgDownloader::GetGameBgThumbAddress(item.Id);
            return true;
        }
    }
    return false;
}

std::vector<int32_t> ThemeMgr::GetAllThemeIdObtainedByGold() const {
    std::vector<int32_t> ids;
    for (const ThemeItemConfig& item : configMgr.SortedBgs())
        if (item.Way() == BgObtainWay::Coin) ids.push_back(item.Id);
    return ids;
}

// Goes through the usual grant, so owned themes are not added twice; pending is trimmed at the
// next check.
void ThemeMgr::UnlockAllTheme() {
    for (const ThemeItemConfig& item : configMgr.SortedBgs()) ObtainTheme(item.Id);
}

} // namespace game
