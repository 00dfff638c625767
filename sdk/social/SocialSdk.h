// The desktop stand-in of the social SDK and the ad-settings class of its ad SDK: initialisation
// (answered later on the main thread), app activation, data-processing options, the advertiser
// switches and app events. Answers come from the settings asset "Sdk/SocialSdk" (or a test's
// configuration); every call is recorded as "name(arguments)".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

struct SocialSdkConfig {
    bool initSucceeds = true;
    int32_t answerFrames = 2; // frames before the initialisation answers
};

class SocialSdk {
public:
    static bool IsInitialized();
    // The completion handler runs later on the main thread; the hide handler is kept.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
    static void ActivateApp();
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int32_t country, int32_t state);
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetAdvertiserIDCollectionEnabled(bool enabled);
    static void LogAppEvent(const std::string& name, const std::map<std::string, std::string>* parameters);
    // The social network's ad SDK: its ad-settings class.
    static void AdSettingsSetDataProcessingOptions(const std::vector<std::string>& options, int32_t country,
                                                   int32_t state);

    static const SocialSdkConfig& Config();
    static void SetConfig(SocialSdkConfig config);
    static std::vector<std::string> Calls();
    struct State;
};

} // namespace sdk
