/*
 * Checks how a bundle key is turned into a file path, how a bundle is loaded and released through
 * that path, and which network address a listed bundle gets. The fixture builds the lists before
 * each test, and tests that need another server list replace the one for "listmod" through
 * RemoteAssetsListConfigMgr. The path tests compare strings and logged errors, while the load test
 * reads real bundle files, at once for the packed bundle and over several frames for the
 * downloaded one.
 */
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using engine::TextAsset;
using game::RemoteAssetBundleMgr;
using testsupport::BundleTestEnv;

class RemoteAssetBundleMgrTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on lists that could not
    // be built.
    void SetUp() override { ASSERT_TRUE(env_.InitLists()); }
    // The server's list names the packed bundle at these versions.
    static void ServerLists(int ver, int sver, int local = 1) {
        game::RemoteAssetsListConfig list("http://127.0.0.1:9/head", 2, 5);
        list.bundleList.push_back({"listmod/packed", "listmod/packed", local, ver, sver, "", 1});
        list.bundleList.push_back({"listmod/notpacked", "listmod/notpacked", 0, 2, 5, "", 1});
        game::RemoteAssetsListConfigMgr::Instance().UpdateConfig("listmod", list);
    }
    std::string Packed() const { return env_.DataFolder() + "/remote/listmod/packed.ab"; }
    std::string Downloaded(const std::string& key = "listmod/packed") const {
        return env_.PersistentFolder() + "/remote/" + key + ".ab";
    }
    BundleTestEnv env_;
};

TEST_F(RemoteAssetBundleMgrTest, TheFileIsChosenByPackedListServerListAndCache) {
    struct Case {
        const char* name;
        int serverVer, serverSver, serverLocal;
        int cacheVer, cacheSver; // 0: never downloaded
        bool downloaded;
        const char* line;
    };
    // Packed at version 2, sub-version 1.
    const std::vector<Case> cases = {
        {"downloaded at a higher sub-version", 2, 3, 1, 2, 3, true, nullptr},
        {"listed and downloaded at a newer version", 3, 0, 1, 3, 0, false,
         "The assetBundle you want to load is mismatch version, key: listmod/packed; ab.ver: 2; "
         "serverAb.ver:3"},
        {"downloaded at an older version", 2, 3, 1, 1, 9, false, nullptr},
        {"downloaded at the packed sub-version", 2, 1, 1, 2, 1, false, nullptr},
        {"never downloaded", 2, 3, 1, 0, 0, false, nullptr},
        {"not packed", 2, 3, 0, 0, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the run is ended and the lists are built again for each;
        // a cache entry added by one case must not reach the next.
        BundleTestEnv::EndRun();
        game::AssetBundleSettings::Initialize();
        ASSERT_TRUE(env_.InitLists());
        ServerLists(c.serverVer, c.serverSver, c.serverLocal);
        // Version 0 leaves the cache without an entry, which is not the same as an entry at 0.0.
        if (c.cacheVer > 0)
            game::ABVersionCacheMgr::Instance().AddOrUpdateKey("listmod/packed", c.cacheVer, c.cacheSver);
        // Captured only from here on, so that errors logged while the lists are set up do not
        // count.
        testsupport::LogCapture log;
        // The first case has 2.1 packed and 2.3 both listed and cached, so the downloaded path
        // wins. In the third the cache holds 1.9: its higher sub-version does not help, because
        // version 1 is not the listed 2.
        EXPECT_EQ(RemoteAssetBundleMgr::GetBundleAddressByKey("listmod/packed"),
                  c.downloaded ? Downloaded() : Packed())
            << c.name;
        EXPECT_EQ(log.Errors(), c.line ? 1 : 0) << c.name;
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.name;
        }
    }
}

TEST_F(RemoteAssetBundleMgrTest, KeysMissingFromTheListsAreLogged) {
    testsupport::LogCapture log;
    // This list has no bundles, so the key is known to the package alone: the packed path is still
    // returned, with one error.
    game::RemoteAssetsListConfigMgr::Instance().UpdateConfig("listmod",
                                                             game::RemoteAssetsListConfig("h", 2, 5));
    EXPECT_EQ(RemoteAssetBundleMgr::GetBundleAddressByKey("listmod/packed"), Packed());
    EXPECT_TRUE(log.Contains("not exist in server remoteAssetsListConfig, key: listmod/packed"));
    EXPECT_EQ(log.Errors(), 1);
    log.Clear();
    // A key found in neither list still gets a path, the download one, and not an empty string.
    EXPECT_EQ(RemoteAssetBundleMgr::GetBundleAddressByKey("listmod/ghost"), Downloaded("listmod/ghost"));
    EXPECT_TRUE(log.Contains("not exist in package remoteAssetsListConfig, key: listmod/ghost"));
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(RemoteAssetBundleMgrTest, LoadsThePackedCopyOrTheDownloadedFile) {
    auto packed = RemoteAssetBundleMgr::LoadAssetSync<TextAsset>("listmod/packed", "Cfg.txt");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->text(), "packed\n");
    EXPECT_TRUE(RemoteAssetBundleMgr::CheckAbInMemory("listmod/packed"));
    // One load is matched by one release, after which the bundle must be out of memory.
    RemoteAssetBundleMgr::ReleaseAsset("listmod/packed");
    EXPECT_FALSE(RemoteAssetBundleMgr::CheckAbInMemory("listmod/packed"));

    // A download of the not-packed bundle, as the download step leaves it.
    BundleTestEnv::WriteFile(Downloaded("listmod/notpacked"),
                             BundleTestEnv::ReadFile(env_.ServerFolder() + "/remote/listmod/notpacked.ab"));
    std::shared_ptr<TextAsset> got;
    int calls = 0;
    RemoteAssetBundleMgr::LoadAssetAsync<TextAsset>(game::AssetAddress("listmod/notpacked", "N.txt"),
                                                    [&](std::shared_ptr<TextAsset> t) {
                                                        ++calls;
                                                        got = std::move(t);
                                                    });
    // The callback must not run inside the call itself; it arrives in one of the frames stepped
    // below.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(env_.FramesUntil([&] { return calls == 1; }));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->text(), "notpacked\n");
    RemoteAssetBundleMgr::ReleaseAsset("listmod/notpacked");
    EXPECT_TRUE(RemoteAssetBundleMgr::assetBundleDic().empty());
    EXPECT_EQ(RemoteAssetBundleMgr::GetUnReleasedBundleInfo(""),
              "[AB] All Remote bundles are released. well done!");
}

TEST_F(RemoteAssetBundleMgrTest, DownloadAddressesNameTheEnvironment) {
    game::InfoBundle entry;
    entry.DownloadKey = "listmod/packed_v3";
    // The key argument plays no part in the address: it is built from DownloadKey, with "/test"
    // between the head address and "/remote/".
    EXPECT_EQ(RemoteAssetBundleMgr::GetWholeHttpUrl("ignored", entry),
              "http://127.0.0.1:9/head/test/remote/listmod/packed_v3.ab");
    EXPECT_EQ(RemoteAssetBundleMgr::GetPackageAssetBundleUrl("listmod/packed"), Packed());
}

} // namespace
