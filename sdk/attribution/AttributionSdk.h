// The desktop stand-in of the attribution SDK: initialisation with the developer key and a
// conversion-data listener, the device id, the data-collection switch, start, events and ad
// revenue. After start the listener hears, later on the main thread, of a conversion success with
// its data or a failure. Answers come from the settings asset "Sdk/AttributionSdk" (or a test's
// configuration); every call is recorded as "name(arguments)", the developer key only as its length.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

struct AttributionSdkConfig {
    bool conversionSuccess = true;
    std::string conversionData; // the data of a success, the error text of a failure
    std::string deviceId;
    int32_t answerFrames = 3; // frames between start and the conversion answer
    bool answersConversion = true;
};

class ConversionDataListener {
public:
    virtual ~ConversionDataListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
};

struct AdRevenueData {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0.0;
};

class AttributionSdk {
public:
    static void initSDK(const std::string& devKey, const std::string& appId,
                        std::weak_ptr<ConversionDataListener> listener);
    static std::string getDeviceId();
    static void enableTCFDataCollection(bool enabled);
    static void startSDK();
    static void sendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    static void logAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& values);

    static const AttributionSdkConfig& Config();
    static void SetConfig(AttributionSdkConfig config);
    static std::vector<std::string> Calls();
    // Everything the stand-in keeps, in one object; a test starts it afresh with
    // engine::Seam<sdk::AttributionSdk::State>::Reset().
    struct State;
};

} // namespace sdk
