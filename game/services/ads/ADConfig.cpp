/*
 * Builds the ad setting on first access, keeps it for the run, and looks up keys and unit ids by
 * name in the settings asset. Lvp() decides whether these come from the asset or from the Max
 * constants, and itself goes through Config().
 */
#include "game/services/ads/ADConfig.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "game/services/ads/DeviceTypeUtil.h"
#include "game/services/ads/MgrMediation.h"

namespace game {

struct ADConfig::State {
    std::optional<ADMediationSetting> setting;
};

} // namespace game

HEXISLE_SEAM(game::ADConfig::State);

namespace game {
namespace {

ADMediationSetting Build(int32_t type, int32_t adaptive) {
    ADMediationSetting s;
    s.mediTypeInt = type;
    // Whatever was asked for, the game runs on this mediation.
    s.mediType = MediationType::LevelPlay;
    // Only exactly 1 turns adaptive banners on; Build(2, 1) does, a 2 would not.
    s.bannerAdaptive = adaptive == 1;
    const DeviceType device = DeviceTypeUtil::getDeviceType(MgrLevelPlay::TabletAnswer());
    // The order matters: the size depends on the device and the adaptive flag, the height on the
    // size.
    s.badSize = BannerSizeUtil::GetTargetBADSize(device, s.bannerAdaptive);
    s.badHeight = BannerSizeUtil::GetValidBannerHeight(s.badSize);
    s.isTablet = device == DeviceType::iPad || device == DeviceType::AndroidPad;
    return s;
}

// A missing asset, data that is no object, an absent name and a value that is no string all give
// an empty string, so callers cannot tell them apart.
std::string Setting(const char* name) {
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>(ADConfig::SETTINGS_PATH_S);
    if (settings == nullptr || !settings->data().is_object()) return {};
    const auto it = settings->data().find(name);
    return it != settings->data().end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Lvp() {
    const MediationType type = ADConfig::MediType();
    return type == MediationType::IronSource || type == MediationType::LevelPlay;
}

} // namespace

const ADMediationSetting& ADConfig::Config() {
    State& s = engine::Seam<State>::Get();
    if (!s.setting) s.setting = Build(2, 1);
    return *s.setting;
}

// Drops the object that Config() returned a reference into, so such a reference must not be kept
// across this call.
void ADConfig::Forget() {
    engine::Seam<State>::Reset();
}

BaseSDK* ADConfig::targetSDK() {
    return MgrLevelPlay::Instance();
}

std::string ADConfig::SDKKey() {
    return Lvp() ? Setting("LvpSdkKey") : MaxSdkKey;
}
std::string ADConfig::BADUnit() {
    return Lvp() ? Setting("LvpBADUnit") : MaxBADUnit;
}
std::string ADConfig::IADUnit() {
    return Lvp() ? Setting("LvpIADUnit") : MaxIADUnit;
}
std::string ADConfig::VADUnit() {
    return Lvp() ? Setting("LvpVADUnit") : MaxVADUnit;
}
std::string ADConfig::AMAZON_API_KEY() {
    return Setting("AMAZON_API_KEY");
}
std::string ADConfig::APS_BANNER_PHONE() {
    return Setting("APS_BANNER_PHONE");
}
std::string ADConfig::APS_BANNER_PAD() {
    return Setting("APS_BANNER_PAD");
}

} // namespace game
