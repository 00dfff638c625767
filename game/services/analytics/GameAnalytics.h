// The facade every module reports its game events through: each builder fills the shared
// parameter list (records taken from a small pool) and hands name and list to the event sender,
// by the batched path, or at once for the level start and end.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "game/services/analytics/AnalyticsParam.h"

namespace game {

class GameDataCtrl;

class GameAnalytics {
public:
    static constexpr size_t MAX_POOL_COUNT = 20;

    static void ClearParams();
    static void AddParam(const std::string& name, int32_t value);
    static void AddParam(const std::string& name, int64_t value);
    static void AddParam(const std::string& name, double value);
    static void AddParam(const std::string& name, bool value);
    static void AddParam(const std::string& name, std::string value);
    static void AddParam(const std::string& name, const char* value) { AddParam(name, std::string(value)); }
    static void LogEvent(const std::string& eventName, bool onlySelf);
    static void SendSelfEventAtOnce(const std::string& eventName);

    static void LogCoolStart();
    static void LogHotStart();
    static void LogExitToBack(int64_t InGameTime);
    static void LogLevelStartEvent(const GameDataCtrl& InGameData, const std::string& InEntryType);
    static void LogLevelEndEvent(const GameDataCtrl& InGameData, const std::string& InEndReason);
    static void LogIslandFinishStep(int32_t InLevel, int32_t InCurSceneId, int32_t InCurSceneIndex, int32_t InCurStep);
    static void LogFinishIsland(int32_t InLevel, int32_t InCurSceneId, int32_t InCurSceneIndex);
    static void LogUnlockIsland(int32_t InLevel, int32_t InCurSceneId, int32_t InCurSceneIndex);
    // Rewarded reward, shown and clicked ("RV_R", "RV_S", "RV_C"); interstitial shown and clicked
    // ("IT_S", "IT_C").
    static void LogADEvent(const std::string& adEventName, const std::string& pos, const std::string& adinfo);
    static void LogUnlockThemeByLevel(int32_t InLevel, int32_t InUnlockThemeId, const std::string& InOption,
                                      int32_t InPreUsingThemeId);
    static void LogUnlockThemeByCoin(int32_t InLevel, int32_t InUnlockThemeId);
    static void LogSpecialRecommendPopShow(int32_t InLevel, const std::string& InOption);
    static void LogGoldBoxOpen(int32_t InLevel, const std::string& InOption);
    static void LogRatePopShow(int32_t InLevel, int32_t InStarNumber);

    // The parameters of the event being built and the spare records; a test starts them afresh
    // with engine::Seam<game::GameAnalytics::State>::Reset().
    struct State {
        AnalyticsParamList anaParams;
        std::deque<std::unique_ptr<AnalyticsParam>> pool;
    };
    static const State& Held();

private:
    template <class T> static void Add(const std::string& name, T value);
    static void AddCommonLevelParams(const GameDataCtrl& InGameData);
};

} // namespace game
