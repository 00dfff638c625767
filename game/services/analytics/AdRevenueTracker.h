// The handler of each shown ad impression's report: the impression goes to the backend as the
// event "IPD" (immediate path), its revenue to the attribution and analytics SDKs, and into three
// cumulative revenue tiers kept in the key-value store, each firing its own event ("FIPD_001",
// "FIPD_002", "FIPD_003") when its sum reaches the tier's limit, then starting again from 0.
#pragma once

#include <string>

#include "game/framework/device/AdRevenueInfo.h"

namespace game {

class AdRevenueTracker {
public:
    static constexpr const char* Key_ImpressionData = "IPD";
    static constexpr const char* Key_RVN001 = "IPD_001";
    static constexpr const char* Key_RVN002 = "IPD_002";
    static constexpr const char* Key_RVN003 = "IPD_003";

    static void OnImpressionTrackedEvent(const AdRevenueInfo* impressionData);
    static void LogToSelf(const AdRevenueInfo& impressionData);
    static void CheckSendValueToTaiChi(double currentImpressionRevenue);
    static void LogToTaiChi(const char* key, double currentImpressionRevenue, float Limit, const char* eventName);
    static void LogEvent(const std::string& eventName, float value);
    // The revenue as decimal text in the "en-US" culture.
    static std::string RevenueText(double revenue);
    // A sum as the store keeps it: single precision, clamped to its range.
    static float ToStoredSum(double sum);
};

} // namespace game
