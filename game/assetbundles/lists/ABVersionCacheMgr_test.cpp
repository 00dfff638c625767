/*
 * Drives the version cache against a test preferences store and bundle files in a test folder. The
 * tests cover directories that share a bucket, the moments at which records are written, reading
 * them back in a new run, stored data that cannot be used, and the answers of CheckABExist. Most
 * of them look at the stored JSON or the log as well as at the cache, so a changed record format
 * or message breaks them.
 */
#include "game/assetbundles/lists/ABVersionCacheMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/testing/Forget.h"

namespace {

using game::ABVersionCacheMgr;
using game::PrefsUtil;
using testsupport::BundleTestEnv;

// Owns the environment that the tests' files and preferences live in. Init is left to the tests,
// since some must first put files or records in place for it to read.
class ABVersionCacheMgrTest : public ::testing::Test {
protected:
    static ABVersionCacheMgr& Cache() { return ABVersionCacheMgr::Instance(); }
    void Downloaded(const std::string& key) const {
        BundleTestEnv::WriteFile(env_.PersistentFolder() + "/remote/" + key + ".ab", "bundle bytes");
    }
    // A new process: the store closed without saving and opened again, the cache read anew.
    void Restart() {
        // The store goes back to what was last saved, so anything a test wants to keep needs
        // PrefsUtil::Save first. The event hub is reset before Init, which registers the new
        // instance's handlers.
        env_.prefs().Restart();
        testsupport::Forget<ABVersionCacheMgr>();
        engine::Seam<game::AppEventHub::State>::Reset();
        Cache().Init();
    }
    BundleTestEnv env_;
};

TEST_F(ABVersionCacheMgrTest, DirectoriesSharingABucketKeepSeparateTables) {
    // Both sums are 97 + 98 = 195, and 195 % 100 is 95. The part after "/" does not count, so the
    // bare directory below gives 95 too.
    EXPECT_EQ(ABVersionCacheMgr::GetHashCode("ab/x"), 95);
    EXPECT_EQ(ABVersionCacheMgr::GetHashCode("ba/y"), 95);
    EXPECT_EQ(ABVersionCacheMgr::GetHashCode("ab"), 95);
    Cache().Init();
    Cache().AddOrUpdateKey("ab/x", 1, 2);
    Cache().AddOrUpdateKey("ba/y", 3, 4);
    Cache().AddOrUpdateKey("solo", 5, 6);
    ASSERT_NE(Cache().TryGetCache("ab/x"), nullptr);
    EXPECT_EQ(Cache().TryGetCache("ab/x")->sver, 2);
    EXPECT_EQ(Cache().TryGetCache("ba/y")->ver, 3);
    EXPECT_EQ(Cache().TryGetCache("solo")->ver, 5);
    // The table of "ab" is found, but it holds no such key.
    EXPECT_EQ(Cache().TryGetCache("ab/y"), nullptr);
    // Directories are listed in the order of their first key, and "solo", having no "/", is a
    // directory by itself.
    EXPECT_EQ(Cache().cacheSystemDirIndexs().dirList, (std::vector<std::string>{"ab", "ba", "solo"}));
}

TEST_F(ABVersionCacheMgrTest, EveryFourthChangeIsWrittenAndFocusLossWritesAtOnce) {
    Cache().Init();
    Cache().AddOrUpdateKey("listmod/a", 1, 1);
    Cache().AddOrUpdateKey("listmod/b", 1, 1);
    Cache().AddOrUpdateKey("other/c", 1, 1);
    // Three changes in two directories are still below the limit of four, which is counted over
    // all directories together.
    EXPECT_FALSE(PrefsUtil::HasKey("ABVersionCache_SaveKey"));
    // This updates a known key, yet it is the fourth change and sets off the write.
    Cache().AddOrUpdateKey("listmod/a", 2, 3);
    EXPECT_EQ(PrefsUtil::GetString("ABVersionCache_SaveKey"), R"({"dirList":["listmod","other"]})");
    // The updated entry keeps its first place in the list and is not added again.
    EXPECT_EQ(
        PrefsUtil::GetString("ABVersionCache_SaveKeylistmod"),
        R"({"bundleList":[{"key":"listmod/a","ver":2,"sver":3},{"key":"listmod/b","ver":1,"sver":1}]})");
    // The third change marked this directory, so it is written in the same pass.
    EXPECT_TRUE(PrefsUtil::HasKey("ABVersionCache_SaveKeyother"));
    EXPECT_EQ(Cache().dirty(), 0);

    Cache().AddOrUpdateKey("third/d", 1, 1);
    // The count began again at 0, so this single change waits for the event.
    EXPECT_FALSE(PrefsUtil::HasKey("ABVersionCache_SaveKeythird"));
    game::AppEventHub::Instance().Trigger(game::AppEvent::OnAppLoseFocus);
    EXPECT_TRUE(PrefsUtil::HasKey("ABVersionCache_SaveKeythird"));
}

TEST_F(ABVersionCacheMgrTest, SurvivesARestartThroughTheStoreAndForgetsDeletedFiles) {
    Cache().Init();
    // Init drops entries whose files are missing, so each key needs a file before the restart.
    for (const char* key : {"listmod/a", "listmod/b", "other/c"})
        Downloaded(key);
    Cache().AddOrUpdateKey("listmod/a", 2, 3);
    Cache().AddOrUpdateKey("listmod/b", 4, 5);
    Cache().AddOrUpdateKey("other/c", 6, 7);
    // Three changes alone write nothing; the pause event moves them into the store, and
    // PrefsUtil::Save makes them outlast the restart.
    game::AppEventHub::Instance().Trigger(game::AppEvent::OnAppPause);
    ASSERT_TRUE(PrefsUtil::Save());

    Restart();
    ASSERT_NE(Cache().TryGetCache("listmod/a"), nullptr);
    EXPECT_EQ(Cache().TryGetCache("listmod/a")->ver, 2);
    EXPECT_EQ(Cache().TryGetCache("listmod/a")->sver, 3);
    EXPECT_EQ(Cache().TryGetCache("listmod/b")->sver, 5);
    EXPECT_EQ(Cache().TryGetCache("other/c")->ver, 6);

    std::filesystem::remove(env_.PersistentFolder() + "/remote/listmod/b.ab");
    testsupport::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("LocalCache file is not exist, key: listmod/b"));
    // The other two entries load without an error, so the missing file is the only one logged.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(Cache().TryGetCache("listmod/b"), nullptr);
    EXPECT_NE(Cache().TryGetCache("listmod/a"), nullptr);
    // Init itself rewrote the record when it dropped the entry; no change was counted and no event
    // fired.
    EXPECT_EQ(PrefsUtil::GetString("ABVersionCache_SaveKeylistmod"),
              R"({"bundleList":[{"key":"listmod/a","ver":2,"sver":3}]})");
}

TEST_F(ABVersionCacheMgrTest, UnreadableOrUnsafeRecordsAreLeftOut) {
    // Three directories, three cases: text that does not parse, a record that parses but holds a
    // refused key, and a good record whose file exists. The good one comes last, which shows that
    // the others do not stop the loop.
    PrefsUtil::SetString("ABVersionCache_SaveKey", R"({"dirList":["bad","evil","good"]})");
    PrefsUtil::SetString("ABVersionCache_SaveKeybad", "not json");
    PrefsUtil::SetString("ABVersionCache_SaveKeyevil",
                         R"({"bundleList":[{"key":"../../x","ver":1,"sver":1}]})");
    PrefsUtil::SetString("ABVersionCache_SaveKeygood",
                         R"({"bundleList":[{"key":"good/one","ver":1,"sver":1}]})");
    Downloaded("good/one");
    testsupport::LogCapture log;
    Cache().Init();
    EXPECT_TRUE(log.Contains("ABVersionCacheMgr init failed, error: "));
    EXPECT_TRUE(log.Contains("skips the unsafe key: ../../x"));
    EXPECT_NE(Cache().TryGetCache("good/one"), nullptr);
    EXPECT_EQ(Cache().TryGetCache("../../x"), nullptr);

    log.Clear();
    Cache().AddOrUpdateKey("../escape", 1, 1);
    // A key with capitals is refused just like one that climbs out of the folder.
    Cache().AddOrUpdateKey("Upper/Case", 1, 1);
    EXPECT_EQ(log.CountContaining("refuses the unsafe key"), 2);
    EXPECT_EQ(Cache().TryGetCache("../escape"), nullptr);
}

TEST_F(ABVersionCacheMgrTest, ExistenceChecksFollowTheVersions) {
    ASSERT_TRUE(env_.InitLists());
    // The list entry is at version 2, sub-version 4, while the cache records 2 and 3. Only the
    // compatible check accepts that.
    game::InfoBundle recorded{"listmod/x", "listmod/x", 0, 2, 4, "", 1};
    Cache().AddOrUpdateKey("listmod/x", 2, 3);
    EXPECT_FALSE(Cache().CheckABExist(nullptr, &recorded, false));
    EXPECT_TRUE(Cache().CheckABExist(nullptr, &recorded, true));
    // Now 3 stands against the recorded 2, and the compatible flag forgives a different
    // sub-version only.
    recorded.Ver = 3;
    EXPECT_FALSE(Cache().CheckABExist(nullptr, &recorded, false));
    EXPECT_FALSE(Cache().CheckABExist(nullptr, &recorded, true));

    const auto& lists = game::RemoteAssetsLists::Current();
    // Packed, same versions as the list in effect, never downloaded.
    EXPECT_TRUE(Cache().CheckABExist(lists.TryGetLocalBundle("listmod/packed").get(),
                                     lists.TryGetRemoteBundle("listmod/packed").get(), false));
    // Only in the list in effect, never downloaded; and named in the packed list without a copy.
    const game::InfoBundle fresh{"listmod/fresh", "listmod/fresh", 0, 2, 5, "", 1};
    EXPECT_FALSE(Cache().CheckABExist(nullptr, &fresh, true));
    EXPECT_FALSE(Cache().CheckABExist(lists.TryGetLocalBundle("listmod/notpacked").get(),
                                      lists.TryGetRemoteBundle("listmod/notpacked").get(), true));

    testsupport::LogCapture log;
    EXPECT_FALSE(Cache().CheckABExist(nullptr, nullptr, true));
    // Its versions equal the recorded 2 and 3, so the refusal comes solely from the missing remote
    // entry.
    game::InfoBundle gone{"listmod/x", "listmod/x", 0, 2, 3, "", 1};
    EXPECT_FALSE(Cache().CheckABExist(&gone, nullptr, true));
    EXPECT_TRUE(log.Contains("both local and remote InfoBundle are null"));
    EXPECT_TRUE(log.Contains("is deleted, this is not permitted, address: listmod/x"));
}

} // namespace
