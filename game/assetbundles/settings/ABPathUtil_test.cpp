/*
 * Checks the path and key rules, the stored bundle layout with its checksum, and the loading of
 * the bundle settings. Most tests run inside a BundleTestEnv, which supplies the data folders and
 * settings they compare against. The last one instead points the game at the bundles built from
 * the real content and loads a list of fixed addresses from them. Several tests swap shared state
 * such as the resource root or the packed-data path, so the order of their setup lines matters.
 */
#include "game/assetbundles/settings/ABPathUtil.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/assetbundles/settings/ABEncryptUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/assetbundles/testing/BundleTestEnv.h"

namespace {

using game::ABPathUtil;

// Each test gets its own environment, as the test framework makes a new fixture object every time.
class ABPathUtilTest : public ::testing::Test {
protected:
    testsupport::BundleTestEnv env_;
};

TEST_F(ABPathUtilTest, NamesAndKeysGoBothWays) {
    EXPECT_EQ(ABPathUtil::GetAssetBundleName("common/1config", true), "local/common/1config.ab");
    EXPECT_EQ(ABPathUtil::GetAssetBundleName("common/1config", false), "remote/common/1config.ab");
    // The first call above already remembered this pair, so the key comes from the lookup.
    EXPECT_EQ(ABPathUtil::GetKey("local/common/1config.ab"), "common/1config");
    // This name and the next were not made by GetAssetBundleName here, so their keys are cut out
    // of the text: "remote/a.ab" has 11 characters, less 7 for the prefix and 3 for the suffix,
    // which leaves "a".
    EXPECT_EQ(ABPathUtil::GetKey("remote/listcommon/1config.ab"), "listcommon/1config");
    EXPECT_EQ(ABPathUtil::GetKey("remote/a.ab"), "a");
}

TEST_F(ABPathUtilTest, FoldersFollowTheDataFolders) {
    EXPECT_EQ(ABPathUtil::LocalAssetsPackagePath(), env_.DataFolder() + "/local");
    EXPECT_EQ(ABPathUtil::RemoteAssetsPackagePath(), env_.DataFolder() + "/remote");
    EXPECT_EQ(ABPathUtil::GetPersistentAssetBundleSavePath("listmod/cfg"),
              env_.PersistentFolder() + "/remote/listmod/cfg.ab");
    EXPECT_EQ(ABPathUtil::GetPersistentAssetBundleCachePath("listmod/cfg"),
              env_.PersistentFolder() + "/cache/listmod/cfg.ab");
}

// The bad keys cover parent steps, an absolute path, empty segments at the middle and end, a
// backslash, the empty key, upper case, a "." segment and a space.
TEST_F(ABPathUtilTest, OnlyLowerCasePlainKeysAreSafe) {
    for (const char* good : {"common/1config", "listlevels/mainlevel", "a", "x_y/z-1.v2"})
        EXPECT_TRUE(ABPathUtil::IsSafeKey(good)) << good;
    for (const char* bad :
         {"../etc/passwd", "a/../../b", "/abs", "a//b", "a\\b", "", "Upper/case", "a/", "./a", "a b"})
        EXPECT_FALSE(ABPathUtil::IsSafeKey(bad)) << bad;
}

// The upper-case letters of the list name are accepted only as the whole last segment after a
// valid module name. The bad keys break this in turn: no slash, an empty module, a parent step, an
// upper-case module, a further segment, and another name.
TEST_F(ABPathUtilTest, AModulesListKeyIsSafeToCacheButNoOtherUpperCaseKey) {
    EXPECT_TRUE(ABPathUtil::IsSafeCacheKey("listlevels/mainlevel"));
    EXPECT_TRUE(ABPathUtil::IsSafeCacheKey("listlevels/RemoteAssetsList"));
    for (const char* bad : {"RemoteAssetsList", "/RemoteAssetsList", "../x/RemoteAssetsList",
                            "Mod/RemoteAssetsList", "listlevels/RemoteAssetsList/x", "listlevels/Other"})
        EXPECT_FALSE(ABPathUtil::IsSafeCacheKey(bad)) << bad;
}

TEST(ABEncryptUtilTest, StoredLayoutAndChecksum) {
    std::vector<uint8_t> sixteen(16);
    for (uint8_t i = 0; i < 16; ++i)
        sixteen[i] = i;
    // Sixteen bytes become 12 + 16 = 28: the header copy 0 to 11, then all of 0 to 15.
    const std::vector<uint8_t> stored = game::ABEncryptUtil::Encrypt(sixteen);
    const std::vector<uint8_t> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8,  9,  10, 11, 0,  1,
                                           2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(stored, expected);

    testsupport::LogCapture log;
    // Eleven bytes is one short of the header, the longest input that must be refused.
    EXPECT_TRUE(game::ABEncryptUtil::Encrypt(std::vector<uint8_t>(11, 1)).empty());
    EXPECT_EQ(log.Errors(), 1);

    const std::vector<uint8_t> abc{'a', 'b', 'c'};
    // The well-known MD5 of "abc", in upper case. The comparison with the lower-case form below
    // pins the letter case, which matters wherever checksums are compared as text.
    EXPECT_EQ(game::ABEncryptUtil::GetHash(abc), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(game::ABEncryptUtil::GetCrcCode(abc), game::ABEncryptUtil::GetHash(abc));
    EXPECT_NE(game::ABEncryptUtil::GetHash(abc), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ABPathUtilTest, SettingsComeFromTheBuiltResources) {
    using game::AssetBundleSettings;
    ASSERT_NE(AssetBundleSettings::settings(), nullptr);
    EXPECT_FALSE(AssetBundleSettings::IsFormalServer());
    EXPECT_EQ(AssetBundleSettings::settings()->simulator, game::ABSimulatorMode::AssetBundleWithServer);
    EXPECT_EQ(AssetBundleSettings::AddressResUpdateLink(), "http://127.0.0.1:9/qel/update");
    EXPECT_EQ(AssetBundleSettings::RootServerUrl(), "http://127.0.0.1:9");
    ASSERT_EQ(AssetBundleSettings::ModuleInfos().size(), 1u);
    // Zero is neither an expected result nor the fallback, so the checks show that both values
    // were really written.
    int32_t sub = 0;
    int32_t ver = 0;
    // The sub-version comes before the version in the argument list. Both are int32_t, so swapping
    // them would still compile; the different values 2 and 5 would reveal it.
    AssetBundleSettings::QueryModuleVersion("listmod", sub, ver);
    EXPECT_EQ(ver, 2);
    EXPECT_EQ(sub, 5);
    testsupport::LogCapture log;
    // An unknown module gives 1 for both values and logs one error, overwriting the 5 and 2 from
    // the call before.
    AssetBundleSettings::QueryModuleVersion("nope", sub, ver);
    EXPECT_EQ(ver, 1);
    EXPECT_EQ(sub, 1);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("[AssetBundle]: Module nope not found in AssetBundleSettings"));
}

TEST_F(ABPathUtilTest, MissingSettingsAreLogged) {
    engine::Seam<engine::Resources::State>::Reset();
    // The persistent folder takes the place of the resource root, so that the settings asset is
    // not found there.
    engine::Resources::SetRoot(env_.PersistentFolder());
    engine::Seam<game::AssetBundleSettings::State>::Reset();
    // This flag is a static member outside State, so resetting the seam does not restore it.
    game::AssetBundleSettings::NeedCompareToLastVersion = true;
    testsupport::LogCapture log;
    game::AssetBundleSettings::Initialize();
    // With no settings, Initialize stops early and the accessors must still answer: a null pointer
    // here and an empty module list below.
    EXPECT_EQ(game::AssetBundleSettings::settings(), nullptr);
    EXPECT_TRUE(game::AssetBundleSettings::ModuleInfos().empty());
    EXPECT_TRUE(log.Contains("Please create assetBundleSetting first!!"));
}

TEST(RealContentTest, TheFixedAddressesLoadFromTheBuiltBundles) {
    // The bundles the build made from content/, opened the way the game opens them.
    engine::PrefsTestFolder prefs;
    engine::Player player;
    // The path is set before EndRun and Initialize, so what follows works from the built folder.
    engine::Application::SetStreamingAssetsPath(engine::Resources::BuiltPackedDataFolder());
    testsupport::BundleTestEnv::EndRun();
    game::AssetBundleSettings::Initialize();
    for (const auto* address :
         {&game::LocalAssetKeys::UIConfig, &game::LocalAssetKeys::AudioConfig, &game::LocalAssetKeys::key,
          &game::LocalAssetKeys::RateConfig, &game::LocalAssetKeys::ProductConfig,
          &game::LocalAssetKeys::IslandAniConfig}) {
        // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every
        // address that does not load.
        EXPECT_NE(game::LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(*address), nullptr)
            << address->key;
        // Each load is paired with a release of the same bundle key; the check after both loops
        // relies on this.
        game::LocalAssetBundleMgr::ReleaseAsset(address->key);
    }
    for (const auto* address : {&game::LocalAssetKeys::GlobalTip, &game::LocalAssetKeys::LaunchLoadingMask,
                                &game::LocalAssetKeys::WelcomePop, &game::LocalAssetKeys::Container,
                                &game::LocalAssetKeys::FX_Fly, &game::LocalAssetKeys::NailMan}) {
        EXPECT_NE(game::LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(*address), nullptr)
            << address->key;
        game::LocalAssetBundleMgr::ReleaseAsset(address->key);
    }
    // Nothing may still be held once all loads have been released.
    EXPECT_TRUE(game::LocalAssetBundleMgr::assetBundleDic().empty());
    testsupport::BundleTestEnv::EndRun();
    // The packed-data path is shared by the whole process, so it is moved off the built folder for
    // tests that run later.
    engine::Application::SetStreamingAssetsPath(".");
}

} // namespace
