// The game's side of the attribution SDK: its start with the developer key (a setting, never
// logged) and the game as conversion listener, the device id, the privacy choice, the events and
// the ad revenue it receives, and the conversion answers handed to the stored callback.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/framework/core/Singleton.h"
#include "game/framework/device/AdRevenueInfo.h"
#include "game/services/analytics/SdkEventParams.h"
#include "sdk/attribution/AttributionSdk.h"

namespace game {

class MgrAppsflyer : public Singleton<MgrAppsflyer> {
public:
    static constexpr const char* SETTINGS_PATH_S = "Settings/AttributionSetting";
    static inline bool AppsflyerReady = false;

    using AFCallback = std::function<void(bool success, const std::string& afID, const std::string& conversionData)>;

    std::string AFUID;
    AFCallback ConversionCallback;

    void init();
    void configSDK(bool user_deny);
    void startSDK(bool user_deny, AFCallback InCallback);
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void LogEvent(const std::string& eventName, const SdkEventParams* parameters);
    void LogRevenue(const AdRevenueInfo* impressionData);

    // The developer key from the settings asset; empty when it is missing.
    static std::string DevKey();

private:
    friend class Singleton<MgrAppsflyer>;
    MgrAppsflyer();

    std::shared_ptr<sdk::ConversionDataListener> listener_;
    std::map<std::string, std::string> rvnParas;
};

} // namespace game
