// Game events on their way to the backend's "/qel/dots": each event becomes a JSON record; the
// batched path caches records and posts them five at a time and on every move to the background,
// the immediate path posts one at once. Every batch that could not be posted, or whose post
// failed, is kept for the next resend. Nothing is posted before the privacy policy is agreed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/analytics/AnalyticsParam.h"

namespace game {

class EventSender {
public:
    static constexpr int32_t MAX_CACHE_COUNT = 5;

    struct FailedEventItem {
        std::string jsonData; // the complete batch text
    };

    // Nothing for an empty name; else caches the record and uploads a full cache. Unless onlySelf
    // (set for every game event), the event also goes to the social, analytics and attribution SDKs.
    static void LogEvent(const std::string& eventName, const AnalyticsParamList* parameters, bool onlySelf);
    static void CheckSendEvent();
    // Posts the whole cache as one batch once the privacy policy is agreed.
    static void SendCacheEventToServer();
    static void SendSelfEventAtOnce(const std::string& eventName, const AnalyticsParamList* parameters);
    // Posts every kept batch again; a batch that fails again is kept again.
    static void TryResendCache();

    // The record of one event, built at the current local time.
    static nlohmann::ordered_json BuildRecord(const std::string& eventName, const AnalyticsParamList* parameters);
    // {"events": [records...]} as text.
    static std::string BuildBatch(const std::vector<nlohmann::ordered_json>& records);

    static size_t CachedCount();
    static size_t FailedCount();

    // The cached records and the kept batches, for the run only; a test starts them afresh with
    // engine::Seam<game::EventSender::State>::Reset().
    struct State;

private:
    static void PostBatch(const std::string& batch);
};

} // namespace game
