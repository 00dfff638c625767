// The save controller of the home guide: its record is the finished flag as a decimal integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/save/BaseSaveCtrl.h"

namespace game {

class HomeGuideCtrl : public BaseSaveCtrl {
public:
    int32_t finished = 0;

    std::string SaveContentKey() const override;
    // An empty or non-integer text gives 0 and marks the record for writing.
    void LoadProfile(std::string_view text) override;
    std::string GetSaveProfile() override { return std::to_string(finished); }
};

} // namespace game
