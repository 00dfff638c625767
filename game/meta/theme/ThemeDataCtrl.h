// The themes' save controller: which themes the player owns and which one is in use. The default
// theme is always owned; a theme can be put in use only when owned and its background is on the
// device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/save/BaseSaveCtrl.h"
#include "game/meta/theme/ThemeSaveData.h"

namespace game {

class ThemeDataCtrl : public BaseSaveCtrl {
public:
    // None until a record is read or the default one made.
    std::optional<ThemeSaveData> saveData;

    // A read record that lost the default theme gets it back.
    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;

    // The default record (the default theme owned and in use) when none was read.
    void GetDefaultSaveData();
    bool ObtainTheme(int32_t InId);
    bool UseTheme(int32_t InId);
    void UseDefaultBg(int32_t InId);
    bool CheckBgObtained(int32_t InId) const;
    int32_t GetUsingBgId() const;
};

} // namespace game
