// Starts the outside SDKs in a fixed order once the user has agreed to the privacy policy: the
// consent form is asked for first, the analytics and social SDKs and the attribution SDK's
// initialisation start at once, and the attribution SDK's start and the mediation SDK's start (whose
// success starts the ad hub) wait until the consent flow has reported back. Also pushes the user's
// data-collection choice to every SDK.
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
