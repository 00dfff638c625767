// For the localisation tests: the local bundle manager reads its packed bundles from a given
// packed-data folder (the build's own by default) with every table of the bundle layer emptied,
// and the localisation manager reads its files from them.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Seam.h"
#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/BundleTextSource.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/framework/localization/LocalizationManager.h"

namespace testsupport {

class LocalizationTestBundles {
public:
    explicit LocalizationTestBundles(
        const std::string& packedData = engine::Resources::BuiltPackedDataFolder()) {
        Use(packedData);
    }
    ~LocalizationTestBundles() {
        Reset();
        engine::Application::SetStreamingAssetsPath(".");
    }
    LocalizationTestBundles(const LocalizationTestBundles&) = delete;
    LocalizationTestBundles& operator=(const LocalizationTestBundles&) = delete;

    static void Use(const std::string& packedData) {
        Reset();
        engine::Application::SetStreamingAssetsPath(packedData);
        game::AssetBundleSettings::Initialize();
        game::BundleTextSource::Install();
    }

private:
    static void Reset() {
        engine::Seam<game::LocalAssetBundleMgr::State>::Reset();
        engine::Seam<game::ABLoader::State>::Reset();
        engine::Seam<game::AssetBundleSettings::State>::Reset();
        game::AssetBundleSettings::NeedCompareToLastVersion = true;
        engine::Seam<game::ABPathUtil::State>::Reset();
        engine::Seam<game::LocalizationManager::State>::Reset();
    }
};

} // namespace testsupport
