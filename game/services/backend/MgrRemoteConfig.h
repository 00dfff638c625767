// The backend's small configuration record ("/qel/appconfig"): the minimum interval between
// interstitials and the header-bidding time-outs, cached in the key-value store between runs. The
// fetch hangs on the ad layer's begin-deal hook, at most once per 30 minutes of tries and once per
// 24 hours of answers, and never before the privacy policy is agreed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/system/DateTime.h"

namespace game {

class MgrRemoteConfig {
public:
    static constexpr int32_t Def_Interstitial_Interval_Sec = 10;
    static constexpr int32_t Def_aps_inter_timeout_seconds = 8;
    static constexpr int32_t Def_aps_banner_timeout_seconds = 8;
    static constexpr double Interval_DoFetch_Seconds = 1800.0;
    static constexpr double Interval_SuccessFetch_Seconds = 86400.0;
    static constexpr const char* Interstitial_Interval_Sec_Key = "in_it_sec";
    static constexpr const char* Key_aps_inter_timeout_seconds = "aps_in_to_sec";
    static constexpr const char* Key_aps_banner_timeout_seconds = "aps_ba_to_sec";
    static constexpr const char* Key_NotificationTriggerInfo = "noti_trigger_info";
    static constexpr const char* Key_RateUsInfo = "rateus_info";

    static void Init();
    static void InitCallback();
    static void CheckFetchConfig();
    static void DoFetchConfig();
    // Applies a reply; throws when the reply is JSON but not an object.
    static void ParseAndSaveData(const std::string& responseStr);
    static int32_t Get_aps_inter_timeout_seconds();
    static int32_t Get_aps_banner_timeout_seconds();
    static int32_t GlobalInterstitialIntervalSec();

    // The run's values; a test starts them afresh with engine::Seam<game::MgrRemoteConfig::State>::Reset().
    struct State {
        int32_t GlobalInterstitialIntervalSec = Def_Interstitial_Interval_Sec;
        int32_t Cur_aps_inter_timeout_seconds = Def_aps_inter_timeout_seconds;
        bool Read_aps_inter_timeout_seconds = false;
        int32_t Cur_aps_banner_timeout_seconds = Def_aps_banner_timeout_seconds;
        bool Read_aps_banner_timeout_seconds = false;
        std::optional<engine::DateTime> last_DoFetch_Time;
        std::optional<engine::DateTime> last_SuccessFetch_Time;
        bool hooked = false;
    };
};

} // namespace game
