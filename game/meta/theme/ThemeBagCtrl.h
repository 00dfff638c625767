// The theme page's view of the themes: one cell's display data by grid position, the position of
// the theme in use, and the selection of another theme.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/framework/core/Singleton.h"
#include "game/meta/theme/ThemeConfig.h"

namespace game {

struct ThemeItemUIData {
    int32_t gridViewItemIndex = 0;
    int32_t id = 0;
    bool locked = false;
    bool obtained = false;
    BgObtainWay obtainWay = BgObtainWay::Coin;
    int32_t cost = 0;
    int32_t unlockLevel = 0;
    bool selected = false;

    // For logs.
    std::string ToString() const;
};

class ThemeBagCtrl : public Singleton<ThemeBagCtrl> {
public:
    int32_t SelectedBgItemIndex = -1;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // The theme manager's ids in display order.
    const std::vector<int32_t>& bgId() const;
    int32_t ItemCount() const { return BgCount(); }
    int32_t BgCount() const { return static_cast<int32_t>(bgId().size()); }
    static int32_t PlayedLevel();
    void RefreshBagItemUIData(int32_t InIndex, ThemeItemUIData& OutData);
    // Puts the cell's theme in use. False, and nothing changed, for the cell already in use or
    // when the theme manager refuses it.
    bool SelectItem(ThemeItemUIData& InData, int32_t& OutLastSelected);
    engine::Color GetLockedColor() const { return {color.r, color.g, color.b, 1.0f}; }

private:
    friend class Singleton<ThemeBagCtrl>;
    ThemeBagCtrl();
};

} // namespace game
