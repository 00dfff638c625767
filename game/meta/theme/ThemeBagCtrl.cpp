/*
 * Turns the theme manager's state into display data for grid cells and passes a cell's choice back
 * to it. The list of ids, ownership and the theme in use are read from the manager on each call;
 * only the selected position is kept here. That position is set at construction, corrected while
 * cells are refreshed and moved by a successful selection. A cell must be refreshed before it is
 * selected, since selection relies on the position and id stored in it.
 */
#include "game/meta/theme/ThemeBagCtrl.h"

#include <algorithm>

#include "game/meta/theme/ThemeMgr.h"

namespace game {
namespace {

const char* Flag(bool InValue) {
    return InValue ? "True" : "False";
}

} // namespace

std::string ThemeItemUIData::ToString() const {
    return "gridViewItemIndex:" + std::to_string(gridViewItemIndex) + "--id:" + std::to_string(id) + "--locked:" +
           Flag(locked) + "--obtained" + Flag(obtained) + "--idobtainWay" +
           (obtainWay == BgObtainWay::Coin ? "Coin" : "Level") + "--cost:" + std::to_string(cost) +
           "--unlockLevel:" + std::to_string(unlockLevel) + "--selected:" + Flag(selected);
}

ThemeBagCtrl::ThemeBagCtrl() {
    const std::vector<int32_t>& ids = bgId();
    const auto it = std::find(ids.begin(), ids.end(), ThemeMgr::Instance().GetUsingBgId());
    // With ids 30025, 30026, 30027 and 30027 in use this gives 2; -1 means the theme in use is not
    // in the list.
    SelectedBgItemIndex = it != ids.end() ? static_cast<int32_t>(it - ids.begin()) : -1;
}

const std::vector<int32_t>& ThemeBagCtrl::bgId() const {
    return ThemeMgr::Instance().GetSortedBgId();
}

int32_t ThemeBagCtrl::PlayedLevel() {
    return ThemeMgr::PlayedLevelCount();
}

void ThemeBagCtrl::RefreshBagItemUIData(int32_t InIndex, ThemeItemUIData& OutData) {
    const std::vector<int32_t>& ids = bgId();
    // The cell's data is left as it was when the position is out of range.
    if (InIndex < 0 || InIndex >= static_cast<int32_t>(ids.size())) return;
    ThemeMgr& themes = ThemeMgr::Instance();
    OutData.gridViewItemIndex = InIndex;
    const ThemeItemConfig& config = themes.GetBgConfig(ids[static_cast<size_t>(InIndex)]);
    OutData.selected = config.Id == themes.GetUsingBgId();
    // Catches up with a theme change made outside this class.
    if (OutData.selected) SelectedBgItemIndex = InIndex;
    OutData.id = config.Id;
    OutData.obtainWay = config.Way();
    OutData.cost = config.Cost;
    OutData.obtained = themes.CheckThemeItemObtained(config.Id);
    // Owning a theme overrides its level. With UnlockLevel 20, an unowned theme is locked at 19
    // played levels and open at 20, coin themes included.
    OutData.locked = !OutData.obtained && PlayedLevel() < config.UnlockLevel;
    OutData.unlockLevel = config.UnlockLevel;
}

bool ThemeBagCtrl::SelectItem(ThemeItemUIData& InData, int32_t& OutLastSelected) {
    // Written before the early return, so the caller gets the previous position even when nothing
    // changes.
    OutLastSelected = SelectedBgItemIndex;
    if (InData.gridViewItemIndex == SelectedBgItemIndex) return false;
    InData.selected = ThemeMgr::Instance().UseTheme(InData.id);
    if (InData.selected) SelectedBgItemIndex = InData.gridViewItemIndex;
    return InData.selected;
}

} // namespace game
