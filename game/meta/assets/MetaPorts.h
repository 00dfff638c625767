// What the meta game asks of the services above it: one small port, held in engine::Seam and bound
// by the start-up, for its analytics events (the gold box, the themes, the island milestones).
// In the meta game's first folder, so every later one reaches it; unbound it reports nowhere.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class MetaAnalyticsPort {
public:
    virtual ~MetaAnalyticsPort() = default;

    // "C_N_L": the option is "noad" (collected directly) or "ad" (after a rewarded video).
    virtual void LogGoldBoxOpen(int32_t /*InLevel*/, const std::string& /*InOption*/) {}
    // "T_U_L": the option is "change" or "collect"; the theme in use before.
    virtual void LogUnlockThemeByLevel(int32_t /*InLevel*/, int32_t /*InUnlockThemeId*/,
                                       const std::string& /*InOption*/, int32_t /*InPreUsingThemeId*/) {}
    // "T_U_C": a theme obtained with gold coins.
    virtual void LogUnlockThemeByCoin(int32_t /*InLevel*/, int32_t /*InUnlockThemeId*/) {}

    // The island's milestones: a scene unlocked, a step finished, a scene finished.
    virtual void OnUnlockIsland(int32_t /*levelIndex*/, int32_t /*sceneId*/, int32_t /*sceneIndex*/) {}
    virtual void OnFinishStep(int32_t /*levelIndex*/, int32_t /*sceneId*/, int32_t /*sceneIndex*/,
                              int32_t /*stepId*/) {}
    virtual void OnFinishIsland(int32_t /*levelIndex*/, int32_t /*sceneId*/, int32_t /*sceneIndex*/) {}
};

} // namespace game
