/*
 * Runs the download code against a local test server, stepping the player's frames until the
 * callbacks arrive. Covered are a group's way from transfer through checksum, copy and version
 * record, the limit of ten transfers, copies held back by open bundles, cancelling, transfer
 * faults, address rules and a local content folder. RemoteTestEnv supplies the lists, the server
 * and the player, and Calls notes what a request was told and in which order. Plain http is
 * switched by writing straight into the shared State object, so a test without its own environment
 * has to put the value back.
 */
#include "game/assetbundles/remote/ABDownloadMgr.h"

#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/net/LocalFileAddress.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/assetbundles/settings/RemoteContentRoot.h"
#include "game/assetbundles/testing/RemoteTestEnv.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testsupport::LogCapture;
using testsupport::RemoteTestEnv;

// What one request was told, in order.
struct Calls {
    // The callbacks made below point at this object, so it must stay where it is while its request
    // can still report. Vectors of Calls are therefore created at full size and never grow.
    std::vector<std::string> order;
    int downloaded = 0;
    int completed = 0;
    int failed = 0;
    // Starts below the range of real progress, so "never reported" differs from a reported 0.
    float lastProgress = -1.0f;

    ABDownloadMgr::Callback Downloaded() {
        return [this] {
            ++downloaded;
            order.push_back("downloaded");
        };
    }
    ABDownloadMgr::Callback Completed() {
        return [this] {
            ++completed;
            order.push_back("completed");
        };
    }
    ABDownloadMgr::Callback Failed() {
        return [this] {
            ++failed;
            order.push_back("failed");
        };
    }
    ABDownloadMgr::Progress Progress() {
        return [this](float p) { lastProgress = p; };
    }
    // The downloaded callback alone is no end: the check and the copy still follow, and they close
    // the request with completed or failed.
    bool Ended() const { return completed + failed > 0; }
};

void Request(const std::vector<std::string>& keys, Calls& calls) {
    ABDownloadMgr::DownloadRemoteAssetAsync(keys, calls.Downloaded(), calls.Completed(), calls.Failed(),
                                            calls.Progress());
}

std::string SavePath(int i) {
    return ABPathUtil::GetPersistentAssetBundleSavePath(RemoteTestEnv::Key(i));
}
std::string CachePath(int i) {
    return ABPathUtil::GetPersistentAssetBundleCachePath(RemoteTestEnv::Key(i));
}

bool NoPartFiles(const std::string& folder) {
    std::error_code ec;
    // A folder that was never created holds no partial files, so it counts as clean.
    if (!fs::exists(folder, ec)) return true;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.path().extension() == ".part") return false;
    return true;
}

// Ten held transfers take every slot; an eleventh request then waits for room.
void FillTheSlotsAndQueueOneMore(RemoteTestEnv& t, std::vector<Calls>& calls) {
    // Holding comes before the requests; otherwise an early transfer could end and free its slot
    // before all ten are open.
    t.server().Hold();
    for (int i = 0; i < 10; ++i)
        Request({RemoteTestEnv::Key(i)}, calls[static_cast<size_t>(i)]);
    // Waiting for ten open transfers makes sure it is the eleventh request that finds no room. A
    // failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(t.StepUntil([&] { return t.server().open() == 10; }));
    Request({RemoteTestEnv::Key(10)}, calls[10]);
    ASSERT_TRUE(t.StepUntil([] { return ABDownloadTask::waitingCount() == 1; }));
}

TEST(ABDownloadMgrGroup, DownloadsVerifiesCopiesRecordsAndLoads) {
    RemoteTestEnv t(3);
    ASSERT_TRUE(t.inited());
    Calls calls;
    Request({RemoteTestEnv::Key(0), RemoteTestEnv::Key(1), RemoteTestEnv::Key(2)}, calls);
    // Asked for the second key on purpose: a group must be found under each of its keys, not just
    // the first.
    EXPECT_TRUE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(1)));
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));

    // The three files share one task, so each callback comes once for the group and not once per
    // file.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"downloaded", "completed"}));
    EXPECT_FLOAT_EQ(calls.lastProgress, 1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(testsupport::BundleTestEnv::ReadFile(SavePath(i)),
                  testsupport::BundleTestEnv::ReadFile(t.env().ServerFolder() + "/remote/" +
                                                       RemoteTestEnv::Key(i) + ".ab"));
        const ABLocalCache* cached = ABVersionCacheMgr::Instance().TryGetCache(RemoteTestEnv::Key(i));
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->ver, 2);
        EXPECT_EQ(cached->sver, 5);
        EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(i)));
    }
    EXPECT_TRUE(ABDownloadMgr::CheckABExist(
        std::vector<std::string>{RemoteTestEnv::Key(0), RemoteTestEnv::Key(2)}, false));
    // A finished task must have left the table and given back its slots, or later requests would
    // meet a stale task or a lower limit.
    EXPECT_TRUE(ABDownloadMgr::abDic().empty());
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);
    EXPECT_TRUE(NoPartFiles(ABPathUtil::RemoteAssetsPersistentSavePath()));
    // The test environment's lists say "/test": the server saw exactly those paths.
    for (const auto& r : t.server().http().Requests())
        EXPECT_EQ(r.path.rfind("/test/remote/remotemod/b", 0), 0u) << r.path;

    // Loading through the bundle manager shows that the copied file is a usable bundle at the path
    // the manager reads.
    const auto text =
        RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(RemoteTestEnv::Key(1), "Cfg1.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().size(), 64u);
    RemoteAssetBundleMgr::ReleaseAsset(RemoteTestEnv::Key(1));
}

TEST(ABDownloadMgrVerify, WrongChecksumFailsAndCopiesNothing) {
    RemoteTestEnv t(2);
    ASSERT_TRUE(t.inited());
    t.server().Corrupt(RemoteTestEnv::Key(1));
    LogCapture log;
    Calls calls;
    Request({RemoteTestEnv::Key(0), RemoteTestEnv::Key(1)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));

    // The downloaded callback reports only the end of the transfers. The checksum is compared
    // afterwards, so it can still be followed by failed.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"downloaded", "failed"}));
    EXPECT_EQ(log.CountContaining("Download res not match, link: " + t.server().Base() +
                                  "/test/remote/remotemod/b1.ab, downloadCrc: "),
              1);
    // The group is all or nothing: the good file is not put in place either.
    EXPECT_FALSE(fs::exists(SavePath(0)));
    EXPECT_FALSE(fs::exists(SavePath(1)));
    // No version may be recorded for a file that was not put in place, as the lists would then
    // count it as present.
    EXPECT_EQ(ABVersionCacheMgr::Instance().TryGetCache(RemoteTestEnv::Key(0)), nullptr);
    EXPECT_TRUE(ABDownloadMgr::abDic().empty());
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);
}

TEST(ABDownloadMgrCache, MatchingCachedFileIsReusedWithoutRequest) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    // Puts the server's exact bytes into the cache file beforehand, so its checksum already
    // matches the list.
    testsupport::BundleTestEnv::WriteFile(
        CachePath(0), testsupport::BundleTestEnv::ReadFile(t.env().ServerFolder() + "/remote/" +
                                                           RemoteTestEnv::Key(0) + ".ab"));
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    // Reuse looks like a download to the caller: both callbacks come in the usual order, and the
    // file is still copied to its save path.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"downloaded", "completed"}));
    EXPECT_EQ(t.server().bundleRequests(), 0);
    EXPECT_TRUE(fs::exists(SavePath(0)));
}

TEST(ABDownloadMgrCache, DifferentCachedFileIsFetchedAgain) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    // The file exists but its checksum differs from the list, so its mere presence must not spare
    // the request.
    testsupport::BundleTestEnv::WriteFile(CachePath(0), "stale bytes of an older bundle");
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    EXPECT_EQ(calls.completed, 1);
    EXPECT_EQ(t.server().Requests(RemoteTestEnv::Key(0)), 1);
}

TEST(ABDownloadMgrLimit, TwentyFiveRequestsNeverOpenMoreThanTenTransfers) {
    RemoteTestEnv t(25);
    ASSERT_TRUE(t.inited());
    // With every answer held back no slot can free itself, so the number of open transfers stays
    // put while it is measured.
    t.server().Hold();
    std::vector<Calls> calls(25);
    for (int i = 0; i < 25; ++i)
        Request({RemoteTestEnv::Key(i)}, calls[static_cast<size_t>(i)]);
    ASSERT_TRUE(t.StepUntil([&] { return t.server().open() == 10; }));
    // Well over the waiting loop's half second of frames: still ten, the rest waiting.
    for (int i = 0; i < 60; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_EQ(t.server().open(), 10);
    EXPECT_EQ(ABDownloadTask::loadingCount(), 10);
    EXPECT_EQ(t.server().bundleRequests(), 10);
    t.server().Release();
    const auto allEnded = [&] {
        return std::all_of(calls.begin(), calls.end(), [](const Calls& c) { return c.Ended(); });
    };
    ASSERT_TRUE(t.StepUntil(allEnded, std::chrono::seconds(60)));
    for (const Calls& c : calls)
        EXPECT_EQ(c.completed, 1);
    EXPECT_LE(t.server().maxOpen(), 10);
    // Exactly one request per bundle: waiting for a slot must neither lose a request nor send it
    // twice.
    EXPECT_EQ(t.server().bundleRequests(), 25);
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);
}

TEST(ABDownloadMgrLimit, AWaitingRequestStartsAsSoonAsASlotFreesWithoutWaitingForAFrame) {
    RemoteTestEnv t(11);
    ASSERT_TRUE(t.inited());
    std::vector<Calls> calls(11);
    ASSERT_NO_FATAL_FAILURE(FillTheSlotsAndQueueOneMore(t, calls));
    // No frame runs from here: neither the waiting loop nor the frame that reports an outcome can
    // start the eleventh; only the slot freed by an ended transfer can.
    t.server().Release();
    // This waits without stepping the player, so the eleventh request has to be started from the
    // thread on which a transfer ended.
    EXPECT_TRUE(t.server().WaitForBundleRequests(11, std::chrono::seconds(20)));
    ASSERT_TRUE(t.StepUntil([&] {
        return std::all_of(calls.begin(), calls.end(), [](const Calls& c) { return c.Ended(); });
    }));
    for (const Calls& c : calls)
        EXPECT_EQ(c.completed, 1);
    EXPECT_LE(t.server().maxOpen(), 10);
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);
}

// One task with twelve files can never have twelve slots at once. It must work through them as
// slots free up instead of waiting for room for the whole group.
TEST(ABDownloadMgrLimit, GroupLargerThanTheLimitStillCompletes) {
    RemoteTestEnv t(12);
    ASSERT_TRUE(t.inited());
    std::vector<std::string> keys;
    for (int i = 0; i < 12; ++i)
        keys.push_back(RemoteTestEnv::Key(i));
    Calls calls;
    Request(keys, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }, std::chrono::seconds(60)));
    EXPECT_EQ(calls.completed, 1);
    EXPECT_LE(t.server().maxOpen(), 10);
    EXPECT_TRUE(fs::exists(SavePath(11)));
}

TEST(ABDownloadMgrInUse, CopyWaitsUntilTheBundleIsReleased) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    Calls first;
    Request({RemoteTestEnv::Key(0)}, first);
    ASSERT_TRUE(t.StepUntil([&] { return first.Ended(); }));
    ASSERT_EQ(first.completed, 1);
    // The loaded asset keeps the bundle open, which is the condition that must hold off the second
    // copy.
    ASSERT_NE(RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(RemoteTestEnv::Key(0), "Cfg0.txt"),
              nullptr);
    ASSERT_TRUE(RemoteAssetBundleMgr::CheckAbInMemory(RemoteTestEnv::Key(0)));

    // A newer sub-version of the same bundle is listed: it must wait for the loaded one.
    RemoteAssetsListConfigMgr& lists = RemoteAssetsListConfigMgr::Instance();
    // Works on a copy of the list and raises only the sub-version, from 5 to 6. The checksum stays
    // the same, so the server's unchanged bytes still pass the check.
    RemoteAssetsListConfig newer = *lists.RemoteConfig("remotemod");
    for (InfoBundle& b : newer.bundleList)
        ++b.Sver;
    lists.UpdateConfig("remotemod", newer);
    Calls second;
    Request({RemoteTestEnv::Key(0)}, second);
    ASSERT_TRUE(t.StepUntil([&] { return second.downloaded == 1; }));
    // Sixty frames of 1/60 second are one second of player time, in which a copy that ignored the
    // open bundle would show.
    for (int i = 0; i < 60; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_EQ(second.completed, 0);
    // The record must still say 5: moving it to 6 before the copy would claim a file that is not
    // in place.
    EXPECT_EQ(ABVersionCacheMgr::Instance().TryGetCache(RemoteTestEnv::Key(0))->sver, 5);

    RemoteAssetBundleMgr::ReleaseAsset(RemoteTestEnv::Key(0));
    ASSERT_TRUE(t.StepUntil([&] { return second.Ended(); }));
    EXPECT_EQ(second.completed, 1);
    EXPECT_EQ(ABVersionCacheMgr::Instance().TryGetCache(RemoteTestEnv::Key(0))->sver, 6);
}

// The downloaded callback runs before the task looks at open bundles: one that opens the bundle
// reads the old file and holds the copy off until it lets the bundle go.
TEST(ABDownloadMgrInUse, BundleOpenedByTheDownloadedCallbackHoldsTheCopy) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    Calls first;
    Request({RemoteTestEnv::Key(0)}, first);
    ASSERT_TRUE(t.StepUntil([&] { return first.Ended(); }));
    ASSERT_EQ(first.completed, 1);
    // A copy puts a new file in place, so the file's identity shows whether it was replaced.
    const auto fileId = [] {
        struct stat st {};
        // A file that cannot be read gives 0, which the assertion below rules out before the value
        // is used for comparison.
        return ::stat(SavePath(0).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto oldFile = fileId();
    ASSERT_NE(oldFile, 0u);

    RemoteAssetsListConfigMgr& lists = RemoteAssetsListConfigMgr::Instance();
    RemoteAssetsListConfig newer = *lists.RemoteConfig("remotemod");
    for (InfoBundle& b : newer.bundleList)
        ++b.Sver;
    lists.UpdateConfig("remotemod", newer);

    bool opened = false;
    // The callbacks go on counting in the first request's object, where completed already stands
    // at 1. Success of this request therefore shows as 2, and a 1 further down means it has not
    // finished.
    ABDownloadMgr::DownloadRemoteAssetAsync(
        std::vector<std::string>{RemoteTestEnv::Key(0)},
        [&] {
            opened = RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(RemoteTestEnv::Key(0), "Cfg0.txt") !=
                     nullptr;
        },
        [&] { ++first.completed; }, [&] { ++first.failed; }, {});
    ASSERT_TRUE(t.StepUntil([&] { return opened; }));
    // A copy wrongly queued would have run by now.
    ABDownloadTask::Workers().WaitIdle();
    // The workers are idle by now; the frames give any outcome they left behind the chance to be
    // reported.
    for (int i = 0; i < 60; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_EQ(first.completed, 1);
    // An unchanged inode shows that the file itself was not replaced, which a comparison of
    // contents could miss because both versions have the same bytes.
    EXPECT_EQ(fileId(), oldFile);
    EXPECT_EQ(ABVersionCacheMgr::Instance().TryGetCache(RemoteTestEnv::Key(0))->sver, 5);

    RemoteAssetBundleMgr::ReleaseAsset(RemoteTestEnv::Key(0));
    ASSERT_TRUE(t.StepUntil([&] { return first.completed == 2 || first.failed > 0; }));
    EXPECT_EQ(first.completed, 2);
    EXPECT_EQ(first.failed, 0);
    EXPECT_NE(fileId(), oldFile);
    EXPECT_EQ(ABVersionCacheMgr::Instance().TryGetCache(RemoteTestEnv::Key(0))->sver, 6);
}

TEST(ABDownloadMgrCancel, CancelBeforeDoneCallsNothingAndKeepsCounts) {
    RemoteTestEnv t(11);
    ASSERT_TRUE(t.inited());
    std::vector<Calls> calls(11);
    // The eleventh waits for room; cancelling it must not give back slots it never held.
    ASSERT_NO_FATAL_FAILURE(FillTheSlotsAndQueueOneMore(t, calls));
    ABDownloadMgr::CancelDownloadByHandle(RemoteTestEnv::Key(10));
    // The waiting count drops from 1 to 0 while the ten running transfers keep their slots. A
    // cancel that gave back a slot here would let an eleventh transfer start later.
    EXPECT_EQ(ABDownloadTask::loadingCount(), 10);
    EXPECT_EQ(ABDownloadTask::waitingCount(), 0);
    // A running one gives back exactly its slot.
    ABDownloadMgr::CancelDownloadByHandle(RemoteTestEnv::Key(0));
    EXPECT_EQ(ABDownloadTask::loadingCount(), 9);
    EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(0)));
    // A key without a task is ignored, and the counts must not move.
    ABDownloadMgr::CancelDownloadByHandle("remotemod/nothandled");

    t.server().Release();
    ASSERT_TRUE(t.StepUntil([&] {
        // The range covers requests 1 to 9 only. Requests 0 and 10 were cancelled and never end,
        // so waiting for them would run into the time limit.
        return std::all_of(calls.begin() + 1, calls.begin() + 10, [](const Calls& c) { return c.Ended(); });
    }));
    // Further frames give a late callback of a cancelled request time to show up before the order
    // lists are checked for being empty.
    for (int i = 0; i < 30; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_TRUE(calls[0].order.empty());
    EXPECT_TRUE(calls[10].order.empty());
    EXPECT_FALSE(fs::exists(SavePath(0)));
    EXPECT_FALSE(fs::exists(SavePath(10)));
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);
}

struct TransferFault {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; one with a
    // capture would not convert.
    void (*apply)(testsupport::RemoteTestServer&, const std::string&);
};

class ABDownloadMgrFault : public ::testing::TestWithParam<TransferFault> {};

TEST_P(ABDownloadMgrFault, FailsOnceLeavesNothingAndALaterRequestSucceeds) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    GetParam().apply(t.server(), RemoteTestEnv::Key(0));
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    // Steps on after the end, so that a second failure report for the same request would be
    // caught.
    for (int i = 0; i < 10; ++i)
        t.env().player().Step(1.0 / 60.0);
    // Here the transfer itself breaks, so downloaded is never called, unlike a checksum failure,
    // where it comes first.
    EXPECT_EQ(calls.order, std::vector<std::string>{"failed"});
    EXPECT_FALSE(fs::exists(SavePath(0)));
    EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(0)));
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);

    t.server().ClearFaults();
    Calls again;
    // Succeeds only if the failed task has left the table and given back its slot; otherwise this
    // request would be handed to the dead task.
    Request({RemoteTestEnv::Key(0)}, again);
    ASSERT_TRUE(t.StepUntil([&] { return again.Ended(); }));
    EXPECT_EQ(again.completed, 1);
    EXPECT_TRUE(fs::exists(SavePath(0)));
}

// The last argument names each case after its fault. gtest makes the name part of the test's name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, ABDownloadMgrFault,
    ::testing::Values(TransferFault{"ServerError", [](testsupport::RemoteTestServer& s,
                                                      const std::string& k) { s.FailWith(k, 500); }},
                      TransferFault{"CutMidBody", [](testsupport::RemoteTestServer& s,
                                                     const std::string& k) { s.CutMidBody(k); }}),
    [](const ::testing::TestParamInfo<TransferFault>& info) { return std::string(info.param.name); });

TEST(ABDownloadMgrAddress, PlainHttpIsRefusedUnlessAllowed) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    // Filling the slot also keeps the settings asset from being read, as that happens only while
    // the slot is empty.
    engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = false;
    LogCapture log;
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    // The address is refused before anything is sent, so failed comes alone and the server sees no
    // request.
    EXPECT_EQ(calls.order, std::vector<std::string>{"failed"});
    EXPECT_EQ(t.server().bundleRequests(), 0);
    EXPECT_TRUE(log.Contains("The download address is refused, key: remotemod/b0"));
    EXPECT_EQ(ABDownloadTask::loadingCount(), 0);
}

TEST(ABDownloadMgrAddress, OnlyHttpAndHttpsAddresses) {
    engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = false;
    EXPECT_TRUE(ABDownloadMgr::IsAllowedAddress("https://cdn.example/x.ab"));
    EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress("http://cdn.example/x.ab"));
    // No content folder is configured in this test, so there is no place a file address could be
    // inside of.
    EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress("file:///etc/passwd"));
    EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress("https://"));
    engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = true;
    EXPECT_TRUE(ABDownloadMgr::IsAllowedAddress("http://127.0.0.1:1/x.ab"));
    // Allowing plain http opens that one scheme and no other.
    EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress("ftp://127.0.0.1/x.ab"));
    // Emptying the slot makes the next use read the settings again, so the value does not leak
    // into other tests.
    engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = std::nullopt;
}

// The content root for one test, forgotten at its end.
struct ContentRootScope {
    explicit ContentRootScope(const std::string& value) { RemoteContentRoot::Configure(value); }
    // Runs in the destructor so that the root is also forgotten when an ASSERT leaves the test
    // early.
    ~ContentRootScope() { engine::Seam<RemoteContentRoot::State>::Reset(); }
};

TEST(ABDownloadMgrContentFolder, DownloadsChecksCopiesAndRecordsFromTheFolderWithNoServer) {
    RemoteTestEnv t(2);
    ASSERT_TRUE(t.inited());
    const ContentRootScope root(t.env().ServerFolder());
    LogCapture log;
    Calls calls;
    Request({RemoteTestEnv::Key(0), RemoteTestEnv::Key(1)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    EXPECT_EQ(calls.order, (std::vector<std::string>{"downloaded", "completed"}));
    // The test server is running but must not be asked, which shows that the files really came
    // from the folder.
    EXPECT_EQ(t.server().bundleRequests(), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(testsupport::BundleTestEnv::ReadFile(SavePath(i)),
                  testsupport::BundleTestEnv::ReadFile(t.env().ServerFolder() + "/remote/" +
                                                       RemoteTestEnv::Key(i) + ".ab"));
    }
    EXPECT_TRUE(ABDownloadMgr::CheckABExist(std::vector<std::string>{RemoteTestEnv::Key(0), RemoteTestEnv::Key(1)},
                                            false));
    EXPECT_EQ(log.Errors(), 0);
}

TEST(ABDownloadMgrContentFolder, AFileInTheFolderThatDiffersFromTheListFailsItsCheck) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    const ContentRootScope root(t.env().ServerFolder());
    // Replaces the bundle in the folder after the lists were built, so they still carry the
    // checksum of the old bytes.
    testsupport::BundleTestEnv::WriteFile(t.env().ServerFolder() + "/remote/" + RemoteTestEnv::Key(0) + ".ab",
                                          "not the bundle the list names");
    LogCapture log;
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    // Same order as for corrupt bytes from a server: reading the file succeeds, then the checksum
    // refuses it. Local files get no exemption from the check.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"downloaded", "failed"}));
    EXPECT_TRUE(log.Contains("Download res not match, link: file://"));
    EXPECT_FALSE(fs::exists(SavePath(0)));
}

TEST(ABDownloadMgrContentFolder, AMissingFolderIsOneErrorLineAndEveryDownloadFailsQuietly) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    // The capture must exist before the root is configured, because configuring is what logs the
    // missing folder.
    LogCapture log;
    const ContentRootScope root(t.env().ServerFolder() + "-nowhere");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("The remote content folder " + t.env().ServerFolder() + "-nowhere does not exist"));
    EXPECT_TRUE(RemoteContentRoot::IsMissing());
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    Request({RemoteTestEnv::Key(0)}, calls);
    // No frame was stepped: with the folder missing, failed is called inside the request itself,
    // once for each of the two.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"failed", "failed"}));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(t.server().bundleRequests(), 0);
}

TEST(ABDownloadMgrContentFolder, AServerRootReplacesTheListsHeadAddressAndKeepsItsLayout) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    const auto entry = RemoteAssetsLists::Current().TryGetRemoteBundle(RemoteTestEnv::Key(0));
    ASSERT_NE(entry, nullptr);
    const std::string tail = "/remote/" + entry->DownloadKey + ".ab";
    // The environment part of the path depends on the settings, so the expected addresses follow
    // them instead of assuming "/test".
    const std::string env = AssetBundleSettings::IsFormalServer() ? "/online" : "/test";
    {
        const ContentRootScope root("https://cdn.example/hexisle/");
        EXPECT_EQ(RemoteAssetBundleMgr::GetWholeHttpUrl(RemoteTestEnv::Key(0), *entry),
                  "https://cdn.example/hexisle" + env + tail);
    }
    {
        // An empty root means none is configured, so the head address of the lists is used again.
        const ContentRootScope root("");
        EXPECT_EQ(RemoteAssetBundleMgr::GetWholeHttpUrl(RemoteTestEnv::Key(0), *entry),
                  RemoteAssetsLists::Current().httpUrl + env + tail);
    }
    const ContentRootScope root("file://" + t.env().ServerFolder());
    // A folder has no environment part: "/remote/" follows it directly. The expected path is made
    // canonical because the root's own path may lead through symbolic links.
    EXPECT_EQ(RemoteAssetBundleMgr::GetWholeHttpUrl(RemoteTestEnv::Key(0), *entry),
              engine::LocalFileAddress::FromPath(fs::canonical(t.env().ServerFolder()).string() + tail));
}

TEST(ABDownloadMgrContentFolder, FileAddressesAreAllowedOnlyInsideTheFolder) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    const std::string folder = fs::canonical(t.env().ServerFolder()).string();
    const std::string inside = "file://" + folder + "/remote/" + RemoteTestEnv::Key(0) + ".ab";
    EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress(inside)) << "no folder is configured";
    const ContentRootScope root(folder);
    EXPECT_TRUE(ABDownloadMgr::IsAllowedAddress(inside));
    // Each address leaves the folder in another way: a fixed foreign path, plain ".." steps, the
    // same steps with encoded dots, with encoded slashes, and a sibling folder whose name merely
    // begins with the folder's. The last would pass a simple comparison of prefixes.
    for (const std::string& refused : std::vector<std::string>{
             "file:///etc/passwd", "file://" + folder + "/remote/../../x.ab", "file://" + folder + "/remote/%2E%2E/x.ab",
          "file://" + folder + "/remote%2F..%2F..%2Fx.ab", "file://" + folder + "-other/remote/x.ab"}) {
        EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress(refused)) << refused;
    }
    // Network addresses are as before: https, plain http only where the settings allow it.
    engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = false;
    EXPECT_TRUE(ABDownloadMgr::IsAllowedAddress("https://cdn.example/x.ab"));
    EXPECT_FALSE(ABDownloadMgr::IsAllowedAddress("http://cdn.example/x.ab"));
}

TEST(ABDownloadMgrAddress, ThePlainHttpSwitchIsTakenWhenTheRequestIsMade) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    Calls calls;
    Request({RemoteTestEnv::Key(0)}, calls);
    // Changed after the request: the download threads never read the switch or its settings.
    engine::Seam<ABDownloadMgr::State>::Get().allowPlainHttp = false;
    ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
    // The task works with the value copied when it was created, so turning the switch off in the
    // meantime does not refuse its address.
    EXPECT_EQ(calls.completed, 1);
    EXPECT_EQ(calls.failed, 0);
}

TEST(ABDownloadMgrRequest, UnknownKeyAndUnsafeListKeyCallNothing) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    LogCapture log;
    Calls calls;
    // The first key is valid and the second unknown. The group is refused as a whole, so not even
    // the valid bundle gets a task.
    Request({RemoteTestEnv::Key(0), "remotemod/missing"}, calls);
    EXPECT_TRUE(log.Contains(
        "The assetBundle you want to download is not exist in config, address: remotemod/missing"));
    EXPECT_TRUE(ABDownloadMgr::abDic().empty());
    Calls list;
    ABDownloadMgr::DownloadRemoteAssetListAsync("../evil/RemoteAssetsList", t.server().Base() + "/x.ab", 2, 6,
                                                list.Downloaded(), list.Completed(), list.Failed());
    // The two kinds of request differ: the list request with ".." in its key calls failed at once,
    // while the bundle request with an unknown key stays silent.
    EXPECT_EQ(list.order, std::vector<std::string>{"failed"});
    for (int i = 0; i < 10; ++i)
        t.env().player().Step(1.0 / 60.0);
    EXPECT_TRUE(calls.order.empty());
    EXPECT_EQ(t.server().bundleRequests(), 0);
}

TEST(ABDownloadMgrList, AssetListIsFetchedAnewEachTimeAndCopied) {
    RemoteTestEnv t(1);
    ASSERT_TRUE(t.inited());
    // A bundle file serves as the asset list here, since the download only moves bytes and does
    // not read them as a list.
    const std::string address = t.server().Base() + "/test/remote/" + RemoteTestEnv::Key(0) + ".ab";
    for (int round = 1; round <= 2; ++round) {
        Calls calls;
        ABDownloadMgr::DownloadRemoteAssetListAsync("remotemod/RemoteAssetsList", address, 2, 6,
                                                    calls.Downloaded(), calls.Completed(), calls.Failed());
        ASSERT_TRUE(t.StepUntil([&] { return calls.Ended(); }));
        EXPECT_EQ(calls.order, (std::vector<std::string>{"downloaded", "completed"}));
        // The count equals the round: the second round asks the server again although the first
        // left a file behind, because a list has no checksum to compare that file with.
        EXPECT_EQ(t.server().bundleRequests(), round);
    }
    EXPECT_EQ(testsupport::BundleTestEnv::ReadFile(
                  ABPathUtil::GetPersistentAssetBundleSavePath("remotemod/RemoteAssetsList")),
              testsupport::BundleTestEnv::ReadFile(t.env().ServerFolder() + "/remote/" +
                                                   RemoteTestEnv::Key(0) + ".ab"));
}

} // namespace
} // namespace game
