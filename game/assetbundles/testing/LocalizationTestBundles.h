// For the localisation tests: the local bundle manager reads its packed bundles from a given
// packed-data folder (the build's own by default) with every table of the bundle layer emptied.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"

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
    }

private:
    static void Reset() {
        game::LocalAssetBundleMgr::ResetForTests();
        game::ABLoader::ResetForTests();
        game::AssetBundleSettings::ResetForTests();
        game::ABPathUtil::ResetForTests();
    }
};

} // namespace testsupport
