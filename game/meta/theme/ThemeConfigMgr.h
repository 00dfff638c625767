// The theme catalogue as the game reads it: every entry in display order, the Level themes still
// to be obtained by playing (in unlock order), and the entries by id. The default theme is always
// in the catalogue, made up when the file lacks it.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/util/ReadOnlyList.h"
#include "game/meta/theme/ThemeConfig.h"

namespace game {

class ThemeConfigMgr {
public:
    static constexpr int32_t DEFAULT_BG_ID = 30025;
    static constexpr int32_t DefaultBgId = DEFAULT_BG_ID;

    ThemeConfigMgr() = default;
    ThemeConfigMgr(const ThemeConfigMgr&) = delete;
    ThemeConfigMgr& operator=(const ThemeConfigMgr&) = delete;

    // Starts a newer catalogue's download when the device's copy is not the listed version, then
    // reads the copy on the device.
    void LoadItemsConfig();
    // Reads a catalogue text; an empty or unreadable one leaves only the default theme.
    void LoadConfig(std::string_view InContent);

    ReadOnlyList<ThemeItemConfig> SortedBgs() const { return ReadOnlyList<ThemeItemConfig>(items_); }
    std::vector<ThemeItemConfig> SortedUnlockByLevelItems;
    const std::unordered_map<int32_t, ThemeItemConfig>& GameBgConfigDic() const { return byId_; }
    const ThemeItemConfig* Find(int32_t InId) const;

private:
    std::vector<ThemeItemConfig> items_;
    std::unordered_map<int32_t, ThemeItemConfig> byId_;
};

} // namespace game
