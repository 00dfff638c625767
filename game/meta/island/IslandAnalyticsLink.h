// Where the island progress reports its milestones (a scene unlocked, a step finished, a scene
// finished) for the game's analytics, which live with the services above the meta game and
// install their link at start-up. Until then this base reports nowhere.
#pragma once

#include <cstdint>
#include <memory>

namespace game {

class IslandAnalyticsLink {
public:
    virtual ~IslandAnalyticsLink() = default;

    virtual void OnUnlockIsland(int32_t /*levelIndex*/, int32_t /*sceneId*/, int32_t /*sceneIndex*/) {}
    virtual void OnFinishStep(int32_t /*levelIndex*/, int32_t /*sceneId*/, int32_t /*sceneIndex*/,
                              int32_t /*stepId*/) {}
    virtual void OnFinishIsland(int32_t /*levelIndex*/, int32_t /*sceneId*/, int32_t /*sceneIndex*/) {}

    // The link in use; the base until one is installed.
    static IslandAnalyticsLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<IslandAnalyticsLink> InLink);
};

} // namespace game
