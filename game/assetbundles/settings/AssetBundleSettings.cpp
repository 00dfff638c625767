/*
 * Loads the bundle settings and the server addresses from built-in resources and answers queries
 * about them. Initialize calls LoadSetting for the main record, then reads the address record, and
 * both are kept in the seam's State. The accessors only read that state and load nothing
 * themselves, so Initialize has to run before their answers mean anything.
 */
#include "game/assetbundles/settings/AssetBundleSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(AssetBundleSettings, formalServer, simulator, moduleInfo)

struct AssetBundleSettings::State {
    // Empty until a load succeeds, and again after a failed one.
    std::optional<AssetBundleSettings> settings;
    AssetBundleSettingsInfo info;
    // Stays empty; it gives ModuleInfos something to refer to when there are no settings.
    std::vector<AssetBundleModuleInfo> none;
};

namespace {
using SettingsState = AssetBundleSettings::State;

SettingsState& Held() {
    return engine::Seam<AssetBundleSettings::State>::Get();
}

} // namespace

bool AssetBundleSettings::NeedCompareToLastVersion = true;

void AssetBundleSettings::Initialize() {
    LoadSetting();
    SettingsState& s = Held();
    // LoadSetting has already logged the error. The address record is then left as it was.
    if (!s.settings) return;
    if (auto* text = engine::Resources::Load<engine::TextAsset>(kSettingsInfoName)) {
        // Text that does not parse leaves the previous addresses in place.
        if (auto info = JsonUtil::DeserializeObject<AssetBundleSettingsInfo>(text->text())) s.info = *info;
    } else {
        LogUtil::LogError(std::string("Missing built-in resource ") + kSettingsInfoName,
                          LogModule::AssetBundle);
    }
    // Done last, over whatever mode the asset holds, so after a successful Initialize the mode is
    // the server one. LoadSetting alone keeps the asset's own value.
    s.settings->simulator = ABSimulatorMode::AssetBundleWithServer;
}

void AssetBundleSettings::LoadSetting() {
    SettingsState& s = Held();
    // Old settings are dropped first, so a failed reload does not leave them in use. Pointers from
    // settings() and references from ModuleInfos() into the old record must not be kept across
    // this call.
    s.settings.reset();
    auto* asset = engine::Resources::Load<engine::ScriptableSettings>(kSettingsName);
    if (asset != nullptr) s.settings = JsonUtil::DeserializeObject<AssetBundleSettings>(asset->data().dump());
    // A missing asset and one that cannot be converted end in the same message.
    if (!s.settings) LogUtil::LogError("Please create assetBundleSetting first!!", LogModule::AssetBundle);
}

void AssetBundleSettings::QueryModuleVersion(std::string_view moduleName, int32_t& subVersion,
                                             int32_t& version) {
    for (const AssetBundleModuleInfo& m : ModuleInfos()) {
        // The first match wins if a name is listed twice.
        if (m.ModuleName == moduleName) {
            subVersion = m.SubVersion;
            version = m.Version;
            return;
        }
    }
    subVersion = 1;
    version = 1;
    LogUtil::LogError("Module " + std::string(moduleName) + " not found in AssetBundleSettings",
                      LogModule::AssetBundle);
}

// Null when nothing is loaded, so callers have to check.
const AssetBundleSettings* AssetBundleSettings::settings() {
    return Held().settings ? &*Held().settings : nullptr;
}
const AssetBundleSettingsInfo& AssetBundleSettings::settingInfo() {
    return Held().info;
}
// False as well when there are no settings.
bool AssetBundleSettings::IsFormalServer() {
    return Held().settings && Held().settings->formalServer;
}
const std::string& AssetBundleSettings::AddressResUpdateLink() {
    return Held().info.AddressResUpdateLink;
}
const std::string& AssetBundleSettings::RootServerUrl() {
    return Held().info.RootServerUrl;
}
const std::vector<AssetBundleModuleInfo>& AssetBundleSettings::ModuleInfos() {
    // Both branches are existing vectors of the same type, so a reference is returned and no list
    // is copied.
    return Held().settings ? Held().settings->moduleInfo : Held().none;
}

} // namespace game

HEXISLE_SEAM(game::AssetBundleSettings::State);
