// The bundle settings shipped in the built-in resources: which backend environment is addressed,
// which asset modules exist and which version of their asset lists is packed, and the update
// link. Read once at start-up; everything else of the bundle system reads it from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/assetbundles/settings/ABSimulatorMode.h"
#include "game/assetbundles/settings/AssetBundleModuleInfo.h"
#include "game/assetbundles/settings/AssetBundleSettingsInfo.h"

namespace game {

class AssetBundleSettings {
public:
    // The serialised fields of the settings asset.
    bool formalServer = true;
    ABSimulatorMode simulator = ABSimulatorMode::Editor;
    std::vector<AssetBundleModuleInfo> moduleInfo;

    static constexpr const char* kSettingsName = "AssetBundleSettings";
    static constexpr const char* kSettingsInfoName = "AssetBundleSettings_Android";

    // Run once before the first scene: loads the settings and the addresses. Without the settings
    // asset the bundle system stays without settings.
    static void Initialize();
    static void LoadSetting();
    // The packed list versions of a module; 1 and 1 with an error line for an unknown module.
    static void QueryModuleVersion(std::string_view moduleName, int32_t& subVersion, int32_t& version);

    // Null until Initialize found the settings asset.
    static const AssetBundleSettings* settings();
    static const AssetBundleSettingsInfo& settingInfo();
    static bool IsFormalServer();
    static const std::string& AddressResUpdateLink();
    static const std::string& RootServerUrl();
    // Read-only; empty until initialisation.
    static const std::vector<AssetBundleModuleInfo>& ModuleInfos();
    // Kept for the asset-list tools; nothing in the game reads it.
    static bool NeedCompareToLastVersion;

    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::AssetBundleSettings::State>::Reset().
    struct State;
};
JSONUTIL_RECORD(AssetBundleSettings);

} // namespace game
