/*
 * Connects the game to the attribution SDK. init hands over the key and the listener and reads the
 * device id; startSDK then stores the callback, applies the privacy choice and starts the SDK.
 * Events and ad revenue are dropped until that start has succeeded. Conversion answers travel from
 * the SDK to the listener, on to the singleton and from there to the stored callback, together
 * with the device id.
 */
#include "game/services/analytics/MgrAppsflyer.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

// The attribution SDK's name of the mediation platform in use.
constexpr const char* kMediationNetwork = "mediation";

// Looks the manager up through the singleton for each answer, so it needs no pointer back to the
// object that owns it.
class Listener final : public sdk::ConversionDataListener {
public:
    void onConversionDataSuccess(const std::string& data) override {
        MgrAppsflyer::Instance().onConversionDataSuccess(data);
    }
    void onConversionDataFail(const std::string& error) override { MgrAppsflyer::Instance().onConversionDataFail(error); }
};

} // namespace

MgrAppsflyer::MgrAppsflyer() : listener_(std::make_shared<Listener>()) {}

// A missing asset, a wrong shape or a key that is not text all give an empty string, without an
// error.
std::string MgrAppsflyer::DevKey() {
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>(SETTINGS_PATH_S);
    if (settings == nullptr || !settings->data().is_object()) return {};
    const auto it = settings->data().find("DevKey");
    return it != settings->data().end() && it->is_string() ? it->get<std::string>() : std::string();
}

void MgrAppsflyer::init() {
    try {
        sdk::AttributionSdk::initSDK(DevKey(), "", listener_);
    } catch (const std::exception&) {
        LogUtil::LogError("Error in AF Init", LogModule::SDK);
    }
    // Has its own try block, so the id is still asked for when the start-up above fails. If this
    // fails too, AFUID keeps its old value.
    try {
        AFUID = sdk::AttributionSdk::getDeviceId();
    } catch (const std::exception&) {
        LogUtil::LogError("Error in AF ID", LogModule::SDK);
    }
}

void MgrAppsflyer::configSDK(bool user_deny) {
    sdk::AttributionSdk::enableTCFDataCollection(!user_deny);
}

void MgrAppsflyer::startSDK(bool user_deny, AFCallback InCallback) {
    // Stored before the SDK starts, so that an early answer already finds its callback.
    ConversionCallback = std::move(InCallback);
    try {
        configSDK(user_deny);
        sdk::AttributionSdk::startSDK();
        // Reached only when nothing above has thrown, so a failed start does not open the way for
        // events.
        AppsflyerReady = true;
    } catch (const std::exception&) {
        LogUtil::LogError("Error in AF Start", LogModule::SDK);
    }
}

void MgrAppsflyer::onConversionDataSuccess(const std::string& conversionData) {
    if (ConversionCallback) ConversionCallback(true, AFUID, conversionData);
}

void MgrAppsflyer::onConversionDataFail(const std::string& error) {
    if (ConversionCallback) ConversionCallback(false, AFUID, error);
}

void MgrAppsflyer::LogEvent(const std::string& eventName, const SdkEventParams* parameters) {
    if (!AppsflyerReady || eventName.empty()) return;
    std::map<std::string, std::string> values;
    // Entries with an empty key or no present value are left out; the event itself is still sent.
    if (parameters != nullptr)
        for (const auto& [k, v] : *parameters)
            if (!k.empty() && SdkValueUtil::IsPresent(v)) values.emplace(k, SdkValueUtil::Text(v));
    try {
        sdk::AttributionSdk::sendEvent(SdkValueUtil::PrefixIfInteger(eventName, "P"), values);
    } catch (const std::exception&) {
        LogUtil::LogError("Error in AF sendEvent: " + eventName, LogModule::SDK);
    }
}

void MgrAppsflyer::LogRevenue(const AdRevenueInfo* impressionData) {
    if (impressionData == nullptr || !AppsflyerReady || !impressionData->Revenue) return;
    try {
        // The map is a member used again for each report, so entries of the previous one are
        // removed first.
        rvnParas.clear();
        rvnParas["country"] = impressionData->Country;
        rvnParas["ad_unit"] = impressionData->AdUnit;
        rvnParas["placement"] = impressionData->Placement;
        sdk::AttributionSdk::logAdRevenue({impressionData->AdNetwork, kMediationNetwork, "USD", *impressionData->Revenue},
                                          rvnParas);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("Error in AppsFlyer TrackAdRevenue. ") + e.what(), LogModule::SDK);
    }
}

} // namespace game
