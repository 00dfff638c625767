// The timing and banner-size constants of the ad hub and its units: the load back-off, the
// watchdogs' periods, expiry, reward admission and the banner heights by size.
#pragma once

namespace game {

struct AdConst {
    static constexpr float FORCEFIX_STEP_INTERVAL = 10.0f;
    static constexpr float FORCEFIX_TOLERATE_SECONDS = 10.0f;
    static constexpr float CHECKLOAD_INTERVAL_BASE_SECONDS = 5.0f;
    static constexpr float CHECKLOAD_MAXIMUM_TIMES = 12.0f;
    static constexpr float CHECKOVER_INTERVAL_SECONDS = 30.0f;
    static constexpr float CHECKFAKE_INTERVAL_SECONDS = 2.0f;
    static constexpr float BANNER_AREA_DEFAULT_IN_PIXEL = 150.0f;
    static constexpr float BANNER_PHONE_NORMAL_HEIGHT = 50.0f;
    static constexpr float BANNER_PHONE_ADAPTV_HEIGHT = 70.0f;
    static constexpr float BANNER_PAD_HEIGHT = 90.0f;
    static constexpr float BANNER_PHONE_PAD_DECISION_THRESHOLD_FOR_50 = 19.0f;
    static constexpr float EXPIRE_INTERVAL_SECONDS_IAD = 3540.0f;
    static constexpr float EXPIRE_INTERVAL_SECONDS_VAD = 3540.0f;
    static constexpr float REWARD_ADMIT_SECONDS = 15.0f;
};

} // namespace game
