// The ad configuration: the mediation in use, the SDK app key and ad unit ids (build settings read
// from the settings asset "Settings/AdSetting", never written in code or logs), the header-bidding
// key and slots, and the banner size and height the device gets, decided once per run.
#pragma once

#include <string>

#include "game/services/ads/ADDefine.h"

namespace game {

class BaseSDK;

struct ADMediationSetting {
    int32_t mediTypeInt = 2;
    MediationType mediType = MediationType::LevelPlay;
    bool bannerAdaptive = true;
    BADSize badSize = BADSize::UnKnown;
    float badHeight = 0.0f;
    bool isTablet = false;
};

class ADConfig {
public:
    static constexpr const char* SETTINGS_PATH_S = "Settings/AdSetting";
    // No units of that mediation are configured.
    static constexpr const char* MaxSdkKey = "12345";
    static constexpr const char* MaxBADUnit = "12345";
    static constexpr const char* MaxIADUnit = "12345";
    static constexpr const char* MaxVADUnit = "12345";

    static const ADMediationSetting& Config();
    static MediationType MediType() { return Config().mediType; }
    static int32_t MediTypeInt() { return Config().mediTypeInt; }
    // The binding of the mediation SDK; made on first use.
    static BaseSDK* targetSDK();
    static bool BannerAdaptive() { return Config().bannerAdaptive; }
    static BADSize BannerSize() { return Config().badSize; }
    static float BannerHeightInPixel() { return Config().badHeight; }
    static bool IsTablet() { return Config().isTablet; }

    static std::string SDKKey();
    static std::string BADUnit();
    static std::string IADUnit();
    static std::string VADUnit();
    static std::string AMAZON_API_KEY();
    static std::string APS_BANNER_PHONE();
    static std::string APS_BANNER_PAD();

    // Forgets the setting built for this run; the next access builds it again.
    static void Forget();

    // Everything the configuration keeps for the run, in one object; the ad hub starts it afresh
    // with the run's other ad state.
    struct State;
};

} // namespace game
