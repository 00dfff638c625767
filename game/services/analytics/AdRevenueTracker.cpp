/*
 * Reports each ad impression to the game's own analytics, AppsFlyer and Firebase. Revenue above
 * zero also feeds three running sums kept in PlayerPrefs, so they carry over between runs; a sum
 * that reaches its limit is sent as an event and starts again from zero.
 */
#include "game/services/analytics/AdRevenueTracker.h"

#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/log/LogUtil.h"
#include "game/services/analytics/GameAnalytics.h"
#include "game/services/analytics/MgrAppsflyer.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"

namespace game {

std::string AdRevenueTracker::RevenueText(double revenue) {
    // The shortest text that reads back as the same double, with "." as separator and no grouping,
    // as the "en-US" culture writes it.
    return fmt::format("{}", revenue);
}

float AdRevenueTracker::ToStoredSum(double sum) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // A NaN sum would never reach a limit, and each later addition would stay NaN, so the sum
    // restarts at zero.
    if (std::isnan(sum)) return 0.0f;
    // A double beyond the single-precision range has no float value: it is kept at the range's end.
    if (sum > kMax) return std::numeric_limits<float>::max();
    if (sum < -kMax) return std::numeric_limits<float>::lowest();
    return static_cast<float>(sum);
}

void AdRevenueTracker::OnImpressionTrackedEvent(const AdRevenueInfo* impressionData) {
    if (impressionData == nullptr) return;
    LogToSelf(*impressionData);
    MgrAppsflyer::Instance().LogRevenue(impressionData);
    MgrFirebase::LogAdImpression(impressionData);
    // Absent, zero, negative and NaN revenue all leave the sums alone.
    if (impressionData->Revenue && *impressionData->Revenue > 0) CheckSendValueToTaiChi(*impressionData->Revenue);
}

void AdRevenueTracker::LogToSelf(const AdRevenueInfo& impressionData) {
    GameAnalytics::ClearParams();
    GameAnalytics::AddParam("msg", impressionData.Msg);
    // Absent revenue is sent as an empty text, which keeps it distinct from a real zero.
    GameAnalytics::AddParam("def", impressionData.Revenue ? RevenueText(*impressionData.Revenue) : std::string());
    GameAnalytics::SendSelfEventAtOnce(Key_ImpressionData);
}

// Each sum receives the full revenue and runs on its own. With impressions of 0.008, "001" is sent
// on the second (0.016), "002" on the third (0.024) and "003" on the fourth (0.032).
void AdRevenueTracker::CheckSendValueToTaiChi(double currentImpressionRevenue) {
    LogToTaiChi(Key_RVN001, currentImpressionRevenue, 0.01f, "001");
    LogToTaiChi(Key_RVN002, currentImpressionRevenue, 0.02f, "002");
    LogToTaiChi(Key_RVN003, currentImpressionRevenue, 0.03f, "003");
    engine::PlayerPrefs::Save();
}

void AdRevenueTracker::LogToTaiChi(const char* key, double currentImpressionRevenue, float Limit,
                                   const char* eventName) {
    try {
        const float sum =
            ToStoredSum(static_cast<double>(engine::PlayerPrefs::GetFloat(key, 0.0f)) + currentImpressionRevenue);
        // The event carries the whole sum, and nothing above the limit is carried over. The reset
        // follows the send, so if sending throws, the old sum stays stored for the next
        // impression. The catch is per key, so the other sums still run.
        if (sum >= Limit) {
            LogEvent(eventName, sum);
            engine::PlayerPrefs::SetFloat(key, 0.0f);
        } else {
            engine::PlayerPrefs::SetFloat(key, sum);
        }
    } catch (const std::exception&) {
        LogUtil::LogError("Error in send data to taichi", LogModule::LogEvent);
    }
}

void AdRevenueTracker::LogEvent(const std::string& eventName, float value) {
    const std::string name = "FIPD_" + eventName;
    // "FIPD_001" goes to all three services, the other two names only to Firebase and Facebook.
    // Firebase alone receives the value.
    if (name.find("001") != std::string::npos) MgrAppsflyer::Instance().LogEvent(name, nullptr);
    MgrFirebase::LogRevenueEvnet(name, value);
    MgrFacebook::LogEvent(name, nullptr);
}

} // namespace game
