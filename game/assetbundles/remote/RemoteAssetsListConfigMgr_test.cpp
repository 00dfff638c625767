/*
 * Tests which list the manager puts into effect at launch and which entries it lets into its
 * tables. Each test prepares a saved version record and a stored list file for the module listmod,
 * runs the launch step through the environment, then checks look-ups, address and error lines. The
 * packed list comes from the environment, and its entry listmod/packed carries Sver 1 where the
 * downloaded text gives it 7, which shows which of the two was chosen.
 */
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"

#include <gtest/gtest.h>

#include "game/assetbundles/testing/BundleTestEnv.h"
#include "game/framework/save/PrefsUtil.h"
#include "engine/log/testing/LogCapture.h"
#include "tools/bundler/ZipWriter.h"

namespace {

using game::RemoteAssetsListConfigMgr;
using testsupport::BundleTestEnv;

class RemoteAssetsListConfigMgrTest : public ::testing::Test {
protected:
    static RemoteAssetsListConfigMgr& Mgr() { return RemoteAssetsListConfigMgr::Instance(); }
    std::string DownloadedListPath() const {
        return env_.PersistentFolder() + "/remote/listmod/RemoteAssetsList.ab";
    }
    // A downloaded list in the stored layout, as the update would have written it.
    void WriteDownloadedList(const std::string& text) const {
        // Builds a bundle archive of an index and the list asset, then converts it to the stored
        // form before writing it. The index has to name the asset RemoteAssetsList.json, as that
        // is the name the manager loads. A failed ASSERT here leaves only this helper, not the
        // calling test.
        std::string error;
        const std::string index =
            R"({"format":1,"name":"remote/listmod/RemoteAssetsList.ab","assets":[)"
            R"({"name":"RemoteAssetsList.json","type":"TextAsset"}],"dependencies":[],"hash":""})";
        auto zip = tools::ZipWriter::Write(
            {{"bundle.json", std::vector<uint8_t>(index.begin(), index.end())},
             {"RemoteAssetsList.json", std::vector<uint8_t>(text.begin(), text.end())}},
            error);
        ASSERT_TRUE(zip) << error;
        const auto stored = tools::BundleBuilder::StoredForm(*zip);
        BundleTestEnv::WriteFile(DownloadedListPath(), std::string(stored.begin(), stored.end()));
    }
    // Writes the record by hand in the shape the updater saves. These numbers, not those in the
    // file, drive the choice of list.
    static void StoreVersions(int ver, int sver) {
        game::PrefsUtil::SetString("RemoteAssetListConfigVersionSaveKey_listmod",
                                   R"({"version":)" + std::to_string(ver) + R"(,"cVersion":)" +
                                       std::to_string(sver) + R"(,"filePath":"x"})");
    }
    // Shares listmod/packed with the packed list under a higher Sver and adds listmod/fresh, which
    // the packed list does not have.
    static std::string DownloadedText() {
        return R"({"ver":2,"sver":7,"headUrl":"http://127.0.0.1:9/newer","bundleList":[)"
               R"({"Key":"listmod/packed","DownloadKey":"listmod/packed","Local":1,"Ver":2,"Sver":7,"Crc":"AA","Size":10},)"
               R"({"Key":"listmod/fresh","DownloadKey":"listmod/fresh","Local":0,"Ver":2,"Sver":7,"Crc":"BB","Size":99}]})";
    }
    BundleTestEnv env_;
};

TEST_F(RemoteAssetsListConfigMgrTest, WithoutAStoredRecordThePackedListIsInEffect) {
    testsupport::LogCapture log;
    int completions = 0;
    // Added before the launch step, since the event is invoked during it.
    Mgr().OnInitComplete.Add([&] { ++completions; });
    ASSERT_TRUE(env_.InitLists());
    env_.Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Errors(), 0);
    // The remote table answers from the packed list here, so both look-ups give the same checksum
    // for this key.
    auto packed = Mgr().TryGetRemoteBundle("listmod/packed");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->Ver, 2);
    EXPECT_EQ(packed->Sver, 1);
    EXPECT_TRUE(packed->IsLocal());
    EXPECT_EQ(Mgr().TryGetLocalBundle("listmod/packed")->Crc, packed->Crc);
    EXPECT_EQ(Mgr().TryGetRemoteBundle("listmod/notpacked")->Local, 0);
    EXPECT_EQ(Mgr().HttpUrl(), "http://127.0.0.1:9/head");
    // An unknown key has size 0, so the next line's positive size proves that the entry was found.
    EXPECT_EQ(Mgr().GetDownloadSize("nothing/here"), 0);
    EXPECT_GT(Mgr().GetDownloadSize("listmod/notpacked"), 0);
    EXPECT_EQ(Mgr().GetRemoteListPersistenceKey("listmod"), "listmod/RemoteAssetsList");
}

// Runs the launch step once for each combination of saved versions and file content. The row with
// sver 5 keeps a file whose text says 7, which shows that the saved record decides.
TEST_F(RemoteAssetsListConfigMgrTest, ListInEffectDecisionTable) {
    struct Case {
        const char* name;
        int ver, sver;
        bool writeFile;
        std::string text;
        bool downloadedInEffect;
        std::string line; // the one error line expected, or empty for none
    };
    const std::vector<Case> cases = {
        {"downloaded newer", 2, 7, true, DownloadedText(), true, ""},
        {"packed newer (stored sver equal)", 2, 5, true, DownloadedText(), false, ""},
        {"packed newer (stored ver lower)", 1, 9, true, DownloadedText(), false, ""},
        {"stored ver higher", 3, 7, true, DownloadedText(), false,
         "Fetal Error in RemoteAssetsListConfigMgr package ver:2  persistent ver:3"},
        {"downloaded file deleted", 2, 7, false, "", false,
         "Error in RemoteAssetsListConfigMgr not exist url:"},
        {"not JSON", 2, 7, true, "this is { not json", false,
         "RemoteAssetsListConfigMgr parse error this is { not json"},
        {"JSON null", 2, 7, true, "null", false,
         "Error in Load Persistent RemoteAssetsListConfig config is null"},
    };
    for (const Case& c : cases) {
        // Each row needs a run of its own, because the lists are read only in the launch step. The
        // file is removed as well, or the row for the deleted file would find the one written by
        // the row before it.
        BundleTestEnv::EndRun();
        game::AssetBundleSettings::Initialize();
        std::filesystem::remove(DownloadedListPath());
        StoreVersions(c.ver, c.sver);
        if (c.writeFile) WriteDownloadedList(c.text);
        // Starts capturing after the preparation, so that the count covers the launch step and not
        // the set-up.
        testsupport::LogCapture log;
        ASSERT_TRUE(env_.InitLists()) << c.name;
        EXPECT_EQ(log.Errors(), c.line.empty() ? 0 : 1) << c.name;
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.name;
        }
        // Compares through std::string, since comparing two const char pointers would compare
        // addresses, not text.
        if (c.name == std::string("downloaded file deleted")) {
            EXPECT_TRUE(log.Contains(DownloadedListPath())) << c.name;
        }
        auto entry = Mgr().TryGetRemoteBundle("listmod/packed");
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->Sver, c.downloadedInEffect ? 7 : 1) << c.name;
        EXPECT_EQ(Mgr().TryGetRemoteBundle("listmod/fresh") != nullptr, c.downloadedInEffect) << c.name;
        EXPECT_EQ(Mgr().HttpUrl(),
                  c.downloadedInEffect ? "http://127.0.0.1:9/newer" : "http://127.0.0.1:9/head");
        // The packed table always holds the packed list.
        EXPECT_EQ(Mgr().TryGetLocalBundle("listmod/packed")->Sver, 1) << c.name;
        EXPECT_EQ(Mgr().TryGetLocalBundle("listmod/fresh"), nullptr) << c.name;
    }
}

// Three of the four entries must go: the first has a refused Key, the second a refused DownloadKey
// beside a good Key, and the third capital letters in its Key. Each costs one error line, and the
// fourth entry still gets in.
TEST_F(RemoteAssetsListConfigMgrTest, EntriesWithUnsafeKeysAreSkipped) {
    StoreVersions(2, 7);
    WriteDownloadedList(
        R"({"ver":2,"sver":7,"headUrl":"h","bundleList":[)"
        R"({"Key":"../../etc/evil","DownloadKey":"x","Local":0,"Ver":2,"Sver":7,"Crc":"","Size":1},)"
        R"({"Key":"listmod/ok","DownloadKey":"/abs/path","Local":0,"Ver":2,"Sver":7,"Crc":"","Size":1},)"
        R"({"Key":"Listmod/Upper","DownloadKey":"listmod/upper","Local":0,"Ver":2,"Sver":7,"Crc":"","Size":1},)"
        R"({"Key":"listmod/fine","DownloadKey":"listmod/fine","Local":0,"Ver":2,"Sver":7,"Crc":"","Size":1}]})");
    testsupport::LogCapture log;
    ASSERT_TRUE(env_.InitLists());
    EXPECT_EQ(log.CountContaining("skips the entry with an unsafe key"), 3);
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_EQ(Mgr().TryGetRemoteBundle("../../etc/evil"), nullptr);
    EXPECT_EQ(Mgr().TryGetRemoteBundle("listmod/ok"), nullptr);
    EXPECT_EQ(Mgr().TryGetRemoteBundle("Listmod/Upper"), nullptr);
    EXPECT_NE(Mgr().TryGetRemoteBundle("listmod/fine"), nullptr);

    // An update arrives as a parsed record and does not pass through ParseList, so the key test is
    // checked on this path too.
    game::RemoteAssetsListConfig update;
    update.headUrl = "h";
    update.bundleList.push_back({"a/../b", "a/b", 0, 1, 1, "", 1});
    update.bundleList.push_back({"listmod/new", "listmod/new", 0, 1, 1, "", 1});
    Mgr().UpdateConfig("listmod", update);
    EXPECT_EQ(Mgr().TryGetRemoteBundle("a/../b"), nullptr);
    EXPECT_NE(Mgr().TryGetRemoteBundle("listmod/new"), nullptr);
    EXPECT_EQ(Mgr().TryGetRemoteBundle("listmod/fine"), nullptr) << "the update replaces the module's list";
    // An update leaves the packed table alone, so the packed entry is still found there.
    EXPECT_NE(Mgr().TryGetLocalBundle("listmod/packed"), nullptr);
}

} // namespace
