// The device's kind for banner sizing: Apple's phone or tablet by model, Android's phone or
// tablet by the SDK's answer or else by how many standard banners the screen is tall.
#pragma once

#include <string>

#include "game/services/ads/ADDefine.h"

namespace game {

class DeviceTypeUtil {
public:
    // What the classification reads of the device.
    struct Facts {
        bool apple = false;
        std::string model;
        float appleScale = 0.0f;
        float dpi = 0.0f;
        float screenHeightPixels = 0.0f;
    };
    static Facts Current();

    static bool isApple();
    static bool isIPad();
    static float GetAppleScale();
    static float GetAndroidScale();
    static float GetScreenScale();
    static DeviceType getDeviceType(TabletCheckResult tableResultBySDK);
    static DeviceType getDeviceType(TabletCheckResult tableResultBySDK, const Facts& facts);
};

class BannerSizeUtil {
public:
    static BADSize GetTargetBADSize(DeviceType deviceType, bool adaptive);
    static float GetValidBannerHeightInDpOrPoint(BADSize badSize);
    static float GetValidBannerHeight(BADSize targetBADSize);
    static float GetValidBannerHeight(BADSize targetBADSize, const DeviceTypeUtil::Facts& facts);
    static bool IsHeightValidForBannerSize(float height, BADSize size);
};

} // namespace game
