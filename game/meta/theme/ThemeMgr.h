// The themes: the catalogue, the player's record, the level-unlock rule run at start-up and after
// every win, and the next theme a player reaches by playing, which the win popup shows as a bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/Singleton.h"
#include "game/meta/theme/ThemeConfigMgr.h"
#include "game/meta/theme/ThemeDataCtrl.h"

namespace game {

class ThemeMgr : public Singleton<ThemeMgr> {
public:
    std::unique_ptr<ThemeDataCtrl> themeDataCtrl;
    ThemeConfigMgr configMgr;
    // Every catalogue id in display order.
    std::vector<int32_t> readOnlyBgId;

    // The next reward theme, as the last win left it.
    bool HasTheme = false;
    int32_t LastLevel = 0;
    int32_t NextLevel = 0;
    int32_t ItemId = 0;
    std::string ResAddress;

    void Initialize();
    void CheckAndUnlockThemeItem();
    void UpdateThemeProgressUIData();

    int32_t GetUsingBgId() const { return themeDataCtrl->GetUsingBgId(); }
    int32_t GetDefaultBgId() const { return ThemeConfigMgr::DefaultBgId; }
    const std::vector<int32_t>& GetSortedBgId() const { return readOnlyBgId; }
    bool UseTheme(int32_t InId) { return themeDataCtrl->UseTheme(InId); }
    // False for an id the catalogue does not list.
    bool ObtainTheme(int32_t InId);
    bool CheckThemeItemObtained(int32_t InId) const { return themeDataCtrl->CheckBgObtained(InId); }
    // The default theme's entry, with an error line, for an id the catalogue does not list.
    const ThemeItemConfig& GetBgConfig(int32_t InId) const;
    bool GetNextThemeRewardInfo(int32_t& OutLastLevel, int32_t& OutNextLevel, int32_t& OutItemId,
                                std::string& OutResAddress) const;
    // Every gold-coin theme in display order, owned or not.
    std::vector<int32_t> GetAllThemeIdObtainedByGold() const;
    // Developer command.
    void UnlockAllTheme();

    // The level controller's played count; 0 before it exists.
    static int32_t PlayedLevelCount();

private:
    friend class Singleton<ThemeMgr>;
    ThemeMgr() : themeDataCtrl(BaseSaveCtrl::Create<ThemeDataCtrl>()) {}
};

} // namespace game
