// Where the puzzle reports its analytics events (the start and the end of every level attempt,
// the special-level offer's buttons) for the game's analytics, which live with the services above
// the puzzle and install their link at start-up. Until then this base reports nowhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class GameDataCtrl;

class LevelAnalyticsLink {
public:
    virtual ~LevelAnalyticsLink() = default;

    virtual void LogLevelStartEvent(const GameDataCtrl& /*InGameData*/, const std::string& /*InEntryType*/) {}
    virtual void LogLevelEndEvent(const GameDataCtrl& /*InGameData*/, const std::string& /*InEndReason*/) {}
    // "S_E_P": the option is "play" or "skip".
    virtual void LogSpecialRecommendPopShow(int32_t /*InLevel*/, const std::string& /*InOption*/) {}

    // The link in use; the base until one is installed.
    static LevelAnalyticsLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<LevelAnalyticsLink> InLink);
};

} // namespace game
