/*
 * Runs the local bundle manager on real bundle files and reads the loaders' counts through its
 * table to see what is still held. Loading chain/top also opens chain/mid and chain/base, while
 * shared/left and shared/right both rest on chain/base. Synchronous loads are checked at once;
 * asynchronous ones need frames stepped until their callback has run.
 */
#include "game/assetbundles/load/LocalAssetBundleMgr.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "game/assetbundles/testing/BundleTestEnv.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using engine::TextAsset;
using game::LocalAssetBundleMgr;
using Text = std::shared_ptr<TextAsset>;

class LocalAssetBundleMgrTest : public ::testing::Test {
protected:
    // Looks in the table without GetLoader, which would enter a missing key and so hide that a
    // loader had gone.
    static std::shared_ptr<game::ABLoader> Loader(const std::string& key) {
        const auto& dic = LocalAssetBundleMgr::assetBundleDic();
        auto it = dic.find(key);
        return it == dic.end() ? nullptr : it->second;
    }
    testsupport::BundleTestEnv env_;
};

// Two loads through the two overloads make two holds: the first release leaves one, the second
// removes the entry.
TEST_F(LocalAssetBundleMgrTest, EachLoadHoldsTheBundleUntilItsRelease) {
    Text a = LocalAssetBundleMgr::LoadAssetSync<TextAsset>("chain/base", "Base.txt");
    Text b = LocalAssetBundleMgr::LoadAssetSync<TextAsset>(game::AssetAddress("chain/base", "Base.txt"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "base\n");
    EXPECT_EQ(a, b);
    // Watches the asset without owning it. Once a and b are reset, the asset can stay alive only
    // through the open bundle, which is what the expiry checks below measure.
    std::weak_ptr<TextAsset> weak = a;
    a.reset();
    b.reset();
    LocalAssetBundleMgr::ReleaseAsset("chain/base");
    ASSERT_NE(Loader("chain/base"), nullptr);
    EXPECT_TRUE(Loader("chain/base")->IsInMemory());
    EXPECT_EQ(Loader("chain/base")->manuallyLoadCount, 1);
    EXPECT_FALSE(weak.expired());

    LocalAssetBundleMgr::ReleaseAsset("chain/base");
    EXPECT_EQ(Loader("chain/base"), nullptr);
    EXPECT_TRUE(weak.expired()) << "unloading lets go of what the bundle made";

    // One release more than there were loads finds no entry and ends in a warning.
    testsupport::LogCapture log;
    LocalAssetBundleMgr::ReleaseAsset("chain/base");
    EXPECT_TRUE(log.Contains("[AssetBundle]: The ab to release is not exist, key: chain/base"));
}

TEST_F(LocalAssetBundleMgrTest, DependencyChainsOpenTogetherAndCloseTogether) {
    std::vector<std::string> released;
    game::ABLoader::ReleaseAbFromMemory().Add([&](std::string key) { released.push_back(key); });
    ASSERT_NE(LocalAssetBundleMgr::LoadAssetSync<TextAsset>("chain/top", "Top.txt"), nullptr);
    for (const char* key : {"chain/top", "chain/mid", "chain/base"}) {
        ASSERT_NE(Loader(key), nullptr) << key;
        EXPECT_TRUE(Loader(key)->IsInMemory()) << key;
    }
    // These single references come from dependents. The hand count of 0 on chain/base shows that
    // opening a dependency takes no hand hold, so one release of chain/top is enough to close the
    // whole chain.
    EXPECT_EQ(Loader("chain/mid")->ReferencesCount, 1);
    EXPECT_EQ(Loader("chain/base")->ReferencesCount, 1);
    EXPECT_EQ(Loader("chain/base")->manuallyLoadCount, 0);
    // A dependency cannot be released by hand while a loaded bundle needs it.
    LocalAssetBundleMgr::GetLoader("chain/mid", true);
    // Gives back the hold taken just above; the reference from the chain is what keeps the entry.
    LocalAssetBundleMgr::ReleaseAsset("chain/mid");
    EXPECT_NE(Loader("chain/mid"), nullptr);

    LocalAssetBundleMgr::ReleaseAsset("chain/top");
    EXPECT_TRUE(LocalAssetBundleMgr::assetBundleDic().empty());
    // Dependencies go first, inside their dependent's release.
    EXPECT_EQ(released, (std::vector<std::string>{"chain/base", "chain/mid", "chain/top"}));
}

// The references on chain/base go from 2 to 1 with the first release, and the entry leaves the
// table with the second.
TEST_F(LocalAssetBundleMgrTest, ASharedDependencyStaysUntilItsLastDependentGoes) {
    LocalAssetBundleMgr::LoadAssetSync<TextAsset>("shared/left", "L.txt");
    LocalAssetBundleMgr::LoadAssetSync<TextAsset>("shared/right", "R.txt");
    EXPECT_EQ(Loader("chain/base")->ReferencesCount, 2);
    LocalAssetBundleMgr::ReleaseAsset("shared/left");
    ASSERT_NE(Loader("chain/base"), nullptr);
    EXPECT_EQ(Loader("chain/base")->ReferencesCount, 1);
    EXPECT_TRUE(Loader("chain/base")->IsInMemory());
    LocalAssetBundleMgr::ReleaseAsset("shared/right");
    EXPECT_EQ(Loader("chain/base"), nullptr);
}

TEST_F(LocalAssetBundleMgrTest, AsyncLoadsOfOneAssetTwiceInOneFrameEachCallBackOnce) {
    int calls[3] = {0, 0, 0};
    Text got[3];
    // Set once all three calls have returned, so a callback run from inside LoadAssetAsync would
    // find it false and fail the test.
    bool returned = false;
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop variable is gone by the time the
        // callback runs.
        LocalAssetBundleMgr::LoadAssetAsync<TextAsset>("chain/top", "Top.txt", [&, i](Text t) {
            EXPECT_TRUE(returned) << "the callback came inside the call";
            ++calls[i];
            got[i] = std::move(t);
        });
    }
    LocalAssetBundleMgr::LoadAssetAsync<TextAsset>("chain/top", "Other.txt", [&](Text t) {
        ++calls[2];
        got[2] = std::move(t);
    });
    returned = true;
    EXPECT_EQ(calls[0] + calls[1] + calls[2], 0);
    ASSERT_TRUE(env_.FramesUntil([&] { return calls[0] && calls[1] && calls[2]; }));
    // Extra frames give a wrongly repeated callback time to show up before the counts are checked.
    for (int i = 0; i < 10; ++i)
        env_.Frame();
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 1);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]) << "one asset object for both";
    EXPECT_EQ(got[2]->text(), "other\n");
    // Three loads leave three hand holds although the bundle was opened for all of them together,
    // so three releases are needed. The pending count is separate and is back at 0 once the
    // callbacks are done.
    EXPECT_EQ(Loader("chain/top")->manuallyLoadCount, 3);
    EXPECT_EQ(Loader("chain/top")->LoadingAssetsCount, 0);
    EXPECT_TRUE(Loader("chain/base")->IsInMemory());
    for (int i = 0; i < 3; ++i)
        LocalAssetBundleMgr::ReleaseAsset("chain/top");
    EXPECT_TRUE(LocalAssetBundleMgr::assetBundleDic().empty());
}

TEST_F(LocalAssetBundleMgrTest, FailedLoadsGiveNullWithOneErrorLineAndStillCountTheHold) {
    const std::string local = env_.DataFolder() + "/local/";
    const std::string good = testsupport::BundleTestEnv::ReadFile(local + "chain/base.ab");
    // Leaves the first 20 bytes as they are and alters each seventh byte after that. XOR with a
    // non-zero value changes any byte it touches: 0x61 becomes 0x52.
    std::string corrupt = good;
    for (size_t i = 20; i < corrupt.size(); i += 7)
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x33);
    testsupport::BundleTestEnv::WriteFile(local + "broken/corrupt.ab", corrupt);
    // The two cuts are one byte apart, at 11 and 12 bytes, to cover a file that ends on either
    // side of that length.
    testsupport::BundleTestEnv::WriteFile(local + "broken/truncated.ab", good.substr(0, 11));
    testsupport::BundleTestEnv::WriteFile(local + "broken/header.ab", good.substr(0, 12));
    struct Case {
        std::string key, asset, line;
    };
    // Each case pairs a key and asset with text the log must contain. The chain/base case opens
    // its bundle and fails on the asset; the others fail on the bundle itself.
    const std::vector<Case> cases = {
        {"no/such", "X.txt", "LoadAssetBundleCoroutine failed, address: " + local + "no/such.ab"},
        {"chain/base", "Missing.txt", "The asset: Missing.txt you want to load is not exist in the bundle: "},
        {"broken/corrupt", "Base.txt", "LoadAssetBundleCoroutine failed, address: "},
        {"broken/truncated", "Base.txt", "LoadAssetBundleCoroutine failed, address: "},
        {"broken/header", "Base.txt", "LoadAssetBundleCoroutine failed, address: "},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        int calls = 0;
        // Starts as a real object, so a null afterwards proves the callback delivered null and did
        // not just leave the variable alone.
        Text got = std::make_shared<TextAsset>("sentinel", engine::Bytes{});
        LocalAssetBundleMgr::LoadAssetAsync<TextAsset>(c.key, c.asset, [&](Text t) {
            ++calls;
            got = std::move(t);
        });
        ASSERT_TRUE(env_.FramesUntil([&] { return calls > 0; })) << c.key;
        for (int i = 0; i < 5; ++i)
            env_.Frame();
        EXPECT_EQ(calls, 1) << c.key;
        EXPECT_EQ(got, nullptr) << c.key;
        EXPECT_EQ(log.Errors(), 1) << c.key;
        EXPECT_TRUE(log.Contains(c.line)) << c.key;
        ASSERT_NE(Loader(c.key), nullptr) << c.key;
        // The table counts the hold before it tries to open anything, so even a key with no file
        // has an entry to release.
        EXPECT_EQ(Loader(c.key)->manuallyLoadCount, 1) << c.key;
        LocalAssetBundleMgr::ReleaseAsset(c.key);
        EXPECT_EQ(Loader(c.key), nullptr) << c.key;
    }
    // The synchronous path reports differently: its one error is the null bundle line from
    // LoadAssetSync, without the address line the asynchronous path logs.
    for (const char* key : {"no/such", "broken/corrupt", "broken/truncated"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(LocalAssetBundleMgr::LoadAssetSync<TextAsset>(key, "Base.txt"), nullptr) << key;
        EXPECT_EQ(log.Errors(), 1) << key;
        EXPECT_TRUE(log.Contains("Error in LoadAssetSync ab is null. name: Base.txt")) << key;
        LocalAssetBundleMgr::ReleaseAsset(key);
    }
}

TEST_F(LocalAssetBundleMgrTest, ALaterLoadTriesAgainAfterAFailedOpening) {
    const std::string path = env_.DataFolder() + "/local/late/one.ab";
    Text got;
    int calls = 0;
    const auto load = [&] {
        LocalAssetBundleMgr::LoadAssetAsync<TextAsset>("late/one", "Base.txt", [&](Text t) {
            ++calls;
            got = std::move(t);
        });
    };
    // The file does not exist yet, so this load ends with null but leaves its loader in the table
    // with one hold.
    load();
    ASSERT_TRUE(env_.FramesUntil([&] { return calls == 1; }));
    EXPECT_EQ(got, nullptr);
    testsupport::BundleTestEnv::WriteFile(
        path, testsupport::BundleTestEnv::ReadFile(env_.DataFolder() + "/local/chain/base.ab"));
    // Reuses the loader left by the failed load, so success here shows that a failed opening is
    // not remembered as final.
    load();
    ASSERT_TRUE(env_.FramesUntil([&] { return calls == 2; }));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->text(), "base\n");
}

TEST_F(LocalAssetBundleMgrTest, ReleasingDuringAPendingLoadUnloadsRightAfterItsCallback) {
    bool delivered = false;
    bool openInCallback = false;
    LocalAssetBundleMgr::LoadAssetAsync<TextAsset>("chain/base", "Base.txt", [&](Text t) {
        delivered = t != nullptr;
        // LoadAssetCoroutine lowers the pending count after the callback returns, so the loader
        // must still be in the table and open at this point.
        openInCallback = Loader("chain/base") != nullptr && Loader("chain/base")->IsInMemory();
    });
    // No frame has run yet: the hand count drops to 0 while the load is still pending.
    LocalAssetBundleMgr::ReleaseAsset("chain/base");
    ASSERT_NE(Loader("chain/base"), nullptr) << "a pending load keeps the loader";
    // Begun after the release by hand, so the warning counted below comes from the automatic one.
    testsupport::LogCapture log;
    // Waits for a non-null asset; a callback with null would leave the flag false and fail here.
    ASSERT_TRUE(env_.FramesUntil([&] { return delivered; }));
    EXPECT_TRUE(openInCallback);
    EXPECT_EQ(Loader("chain/base"), nullptr);
    // The automatic release asks both managers; the one without the key says so.
    EXPECT_EQ(log.CountContaining("The ab to release is not exist, key: chain/base"), 1);
}

TEST_F(LocalAssetBundleMgrTest, ForceDropsEveryHoldAtOnce) {
    for (int i = 0; i < 3; ++i)
        LocalAssetBundleMgr::LoadAssetSync<TextAsset>("shared/left", "L.txt");
    EXPECT_EQ(Loader("shared/left")->manuallyLoadCount, 3);
    // One forced call replaces three ordinary releases, and chain/base goes too because its one
    // dependent has gone.
    LocalAssetBundleMgr::ReleaseAsset("shared/left", true);
    EXPECT_EQ(Loader("shared/left"), nullptr);
    EXPECT_EQ(Loader("chain/base"), nullptr);
}

TEST_F(LocalAssetBundleMgrTest, APrefabFromABundleBecomesLiveObjects) {
    auto prefab = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>("chain/top", "Screen.prefab");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* screen = engine::Instantiate(prefab.get());
    // The bundle is released before the object is examined, so the position and the child must
    // outlive it.
    LocalAssetBundleMgr::ReleaseAsset("chain/top");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->localPosition(), glm::vec3(0, 5, 0));
    EXPECT_NE(screen->transform()->Find("Title"), nullptr);
}

TEST_F(LocalAssetBundleMgrTest, ReportsNameWhatIsStillHeld) {
    LocalAssetBundleMgr::LoadAssetSync<TextAsset>("shared/left", "L.txt");
    bool ok = true;
    // The bracket shows ReferencesCount, not the hand holds: shared/left is held once by hand and
    // still prints 0, while chain/base prints 1 for its dependent.
    EXPECT_EQ(LocalAssetBundleMgr::GetUnReleasedBundleInfo("shared", ok),
              "[AB] shared UnReleaseBundleList:\n shared/left[0]");
    EXPECT_FALSE(ok);
    EXPECT_EQ(LocalAssetBundleMgr::GetUnReleasedBundleInfo("island", ok),
              "[AB] island All bundles are released. well done!");
    EXPECT_TRUE(ok);
    EXPECT_EQ(LocalAssetBundleMgr::GetUnReleasedBundleInfo(std::vector<std::string>{"chain", "shared"}),
              "[AB] In AllGamePlay relative UnReleaseBundleList:\n chain/base[1]\n\tshared/left[0]");
    // chain/base does not match the prefix but leaves as well, since shared/left was all that
    // needed it.
    LocalAssetBundleMgr::ForceReleaseAllBundleByPrefix("shared");
    EXPECT_TRUE(LocalAssetBundleMgr::assetBundleDic().empty());
}

} // namespace
