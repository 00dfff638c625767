// The names of the advert events logged as game events: rewarded videos' reward, show and click,
// interstitials' show and click, and banner clicks.
#pragma once

namespace game {

struct AdEventName {
    static constexpr const char* VAD_Reward = "RV_R";
    static constexpr const char* VAD_Show = "RV_S";
    static constexpr const char* VAD_Click = "RV_C";
    static constexpr const char* IAD_Show = "IT_S";
    static constexpr const char* IAD_Click = "IT_C";
    static constexpr const char* BAD_Click = "BN_C";
};

} // namespace game
