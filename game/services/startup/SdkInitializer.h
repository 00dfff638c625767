// Starts the analytics, social and attribution SDKs once the user has agreed to the privacy
// policy, in a fixed order, and pushes the user's data-collection choice to all of them. No
// consent dialog exists on this platform, so the attribution SDK's start follows at once.
#pragma once

#include "game/services/analytics/MgrAppsflyer.h"

namespace game {

class SdkInitializer {
public:
    // user_deny is set when data collection is not agreed; AFCallback hears the conversion data.
    static void InitSDK(bool user_deny, MgrAppsflyer::AFCallback AFCallback);
    // The current choice (user_deny = not agreed to data collection) to every SDK, at once.
    static void SendSDKLimitPrivacyTag();
};

} // namespace game
