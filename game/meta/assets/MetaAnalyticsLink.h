// Where the meta game reports its analytics events (the gold box collected, a theme unlocked by
// level or bought with coins); in the meta game's first folder, so every later one reaches it.
// The analytics live with the services above and install their link at start-up; until then
// this base reports nowhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class MetaAnalyticsLink {
public:
    virtual ~MetaAnalyticsLink() = default;

    // "C_N_L": the option is "noad" (collected directly) or "ad" (after a rewarded video).
    virtual void LogGoldBoxOpen(int32_t /*InLevel*/, const std::string& /*InOption*/) {}
    // "T_U_L": the option is "change" or "collect"; the theme in use before.
    virtual void LogUnlockThemeByLevel(int32_t /*InLevel*/, int32_t /*InUnlockThemeId*/,
                                       const std::string& /*InOption*/, int32_t /*InPreUsingThemeId*/) {}
    // "T_U_C": a theme obtained with gold coins.
    virtual void LogUnlockThemeByCoin(int32_t /*InLevel*/, int32_t /*InUnlockThemeId*/) {}

    // The link in use; the base until one is installed.
    static MetaAnalyticsLink& Current();
    // Installs a link (none puts the base back).
    static void Install(std::shared_ptr<MetaAnalyticsLink> InLink);
};

} // namespace game
