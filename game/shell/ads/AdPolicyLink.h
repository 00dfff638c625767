// What the screens of the shell and the puzzle ask of the game's ad policy, which lives with the
// services above them and installs itself at start-up. Until then this base answers as a game
// without adverts: no interstitial may show (its end action runs at once), a rewarded request
// grants nothing, and there is no banner.
#pragma once

#include <string>

#include "engine/core/Action.h"

namespace game {

class AdPolicyLink {
public:
    virtual ~AdPolicyLink() = default;

    virtual bool CheckCanShowIAD() { return false; }
    virtual void ShowInterstitial(const std::string& /*pos*/, const engine::Action<>& endAction) {
        if (endAction) endAction();
    }
    // The reward action runs only on an admitted reward.
    virtual void ShowVideoOnlyReward(const std::string& /*pos*/, const engine::Action<>& /*rewardAction*/) {}
    virtual void TryShowBanner() {}
    virtual void HideBanner() {}
    virtual bool CheckCanShowBAD() { return false; }
    // Whether a rewarded video is ready to show.
    virtual bool HasVideo() const { return false; }
    // After ad removal: interstitials and the banner stop loading and the banner goes.
    virtual void RemoveOptionalAds() {}
    // The banner's height in canvas units.
    virtual float GetBannerHeight() { return 0.0f; }

    // The policy in use; the base until one is installed.
    static AdPolicyLink& Current();
    // Installs a policy that outlives its installation (none puts the base back).
    static void Install(AdPolicyLink* InPolicy);
};

} // namespace game
