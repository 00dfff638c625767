// The placement codes that screens pass with every advert they ask for: interstitials at the cold
// and warm start, after a win and after a restart; rewarded videos for free coins, five undos, one
// extra container slot and the gold box.
#pragma once

namespace game {

struct ADPlacement {
    static constexpr const char* IAD_COLD_BOOT = "ICB";
    static constexpr const char* IAD_WARM_BOOT = "IWB";
    static constexpr const char* IAD_NUT_WIN = "INW";
    static constexpr const char* IAD_NUT_RESTART = "INR";
    static constexpr const char* VAD_FREE_COIN = "VFC";
    static constexpr const char* VAD_UNDO_FIVE = "VUF";
    static constexpr const char* VAD_SCREW_ONE = "VSO";
    static constexpr const char* VAD_STAR_CHEST = "VSC";
};

} // namespace game
