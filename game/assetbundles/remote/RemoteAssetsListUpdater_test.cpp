/*
 * Runs the updater through whole check cycles against a test server: the signed post, the parsing
 * of the answer, the list download, what gets stored and the apply stage. A test sets the server's
 * answer, starts a check through the fixture and steps frames until the cycle ends or a download
 * is stored, then compares flags, request counts, log lines and events. A cycle that downloads
 * stays open until the apply stage runs, so the two halves are tested apart. Two parameterised
 * suites cover answers that parse and answers that do not.
 */
#include "game/assetbundles/remote/RemoteAssetsListUpdater.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/assetbundles/testing/RemoteTestEnv.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {
namespace {

using testsupport::LogCapture;
using testsupport::RemoteTestEnv;

constexpr const char* kListPath = "/test/remote/lists/remotemod.ab";

// An updater on the lists in effect (module remotemod at version 2, sub-version 5), with consent
// given and the packed list offered by the server as the newer download.
class RemoteAssetsListUpdaterTest : public ::testing::Test {
protected:
    RemoteAssetsListUpdaterTest() {
        EXPECT_TRUE(t_.inited());
        PrivacyPolicyMgr::AgreePrivacyPolicy();
        // The served file is a copy of a packed list from the data folder, so what the updater
        // downloads is a real bundle that the apply stage can load.
        testsupport::BundleTestEnv::WriteFile(
            t_.env().ServerFolder() + "/remote/lists/remotemod.ab",
            testsupport::BundleTestEnv::ReadFile(t_.env().DataFolder() +
                                                 "/remote/remotemod/V2/RemoteListSubV5/RemoteAssetsList.ab"));
        updater_.updateConfig = [](const std::string& module, RemoteAssetsListConfig config) {
            RemoteAssetsListConfigMgr::Instance().UpdateConfig(module, std::move(config));
        };
        // The two counters differ on purpose: listEvents_ counts the updater's own event,
        // appEvents_ the one on the application hub. A cycle that ends on an unparsable answer
        // raises the first but not the second.
        updater_.AddOnRemoteAssetsListConfigUpdate(engine::Action<>([this] { ++listEvents_; }));
        AppEventHub::Instance().Register(AppEvent::OnRemoteResConfigUpdated,
                                         engine::Action<>([this] { ++appEvents_; }), 0);
    }

    // The ordered JSON type keeps the fields in the order written here. The stored answer is later
    // compared with this text character by character, and the default type would sort the fields
    // by name.
    std::string Element(int version, int cVersion) {
        return nlohmann::ordered_json{
            {"version", version}, {"cVersion", cVersion}, {"filePath", t_.server().Base() + kListPath}}
            .dump();
    }
    // Starts a check and steps until the cycle is over or a list download has been stored.
    bool Check() {
        updater_.StartCheckUpadate();
        // Both conditions are needed: after a stored download updating stays true until the apply
        // stage, so waiting for it alone would not end. The reverse also matters: updating must be
        // set by the time this is first evaluated, or the wait ends before the cycle has begun.
        return t_.StepUntil([this] { return !updater_.updating || updater_.isDirty; });
    }

    // Declared before updater_ and so destroyed after it: the server and player still exist while
    // the updater's destructor runs.
    RemoteTestEnv t_{1};
    RemoteAssetsListUpdater updater_;
    int listEvents_ = 0;
    int appEvents_ = 0;
};

TEST_F(RemoteAssetsListUpdaterTest, RequestIsSignedAsTheBackendChecks) {
    // Names the version and sub-version already in effect, so the cycle ends after the post with
    // no download to wait for.
    t_.server().SetUpdateAnswer("[" + Element(2, 5) + "]");
    ASSERT_TRUE(Check());
    EXPECT_EQ(t_.server().updatePosts(), 1);
    EXPECT_EQ(t_.server().badSignatures(), 0);
    const nlohmann::json data = t_.server().lastUpdateData();
    EXPECT_EQ(data["env"], 1);
    // The module list travels as a string that itself holds JSON, hence the escaped quotes;
    // comparing it as an array would fail.
    EXPECT_EQ(data["param"], "[{\"type\":\"remotemod\",\"ver\":2}]");
    EXPECT_EQ(data["pname"], engine::Application::identifier());
    EXPECT_EQ(data["requestPath"], "/qel/update");
    EXPECT_FALSE(data.contains("apiKey"));
}

// One parsable answer and its expected outcome. lastSuccess is compared only when nothing is
// downloaded, and an empty line means that no log text is looked for.
struct AnswerCase {
    const char* name;
    int version;
    int cVersion;
    bool downloads;
    bool lastSuccess;
    int appEvents;
    const char* line;
};

class RemoteAssetsListUpdaterAnswer : public RemoteAssetsListUpdaterTest,
                                      public ::testing::WithParamInterface<AnswerCase> {};

// The client holds version 2, sub-version 5. An answer of 2/6 downloads; 2/5 and 2/4 end as a
// success with nothing to fetch. Both 3/9 and 1/9 are refused despite the higher sub-version,
// because the version must be equal, not merely newer.
TEST_P(RemoteAssetsListUpdaterAnswer, OnlySameVersionWithHigherSubVersionDownloads) {
    const AnswerCase& c = GetParam();
    t_.server().SetUpdateAnswer("[" + Element(c.version, c.cVersion) + "]");
    LogCapture log;
    ASSERT_TRUE(Check());
    EXPECT_EQ(t_.server().Requests("lists/remotemod"), c.downloads ? 1 : 0);
    EXPECT_EQ(updater_.isDirty, c.downloads);
    if (c.downloads) {
        // The download is stored but not yet in effect, so the cycle is still open; this is also
        // why the expected count of application events is 0 for this case.
        EXPECT_TRUE(updater_.updating);
        EXPECT_EQ(PrefsUtil::GetString("RemoteAssetListConfigVersionSaveKey_remotemod"),
                  Element(c.version, c.cVersion));
        EXPECT_TRUE(std::filesystem::exists(
            ABPathUtil::GetPersistentAssetBundleSavePath("remotemod/RemoteAssetsList")));
        // The version cache records the list at the list version and the answer's sub-version.
        const ABLocalCache* cached = ABVersionCacheMgr::Instance().TryGetCache("remotemod/RemoteAssetsList");
        // Stops the test here on null, since the next line dereferences the pointer.
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->sver, c.cVersion);
        EXPECT_FALSE(log.Contains("unsafe"));
    } else {
        EXPECT_FALSE(updater_.updating);
        EXPECT_EQ(updater_.lastSuccess, c.lastSuccess);
        EXPECT_FALSE(PrefsUtil::HasKey("RemoteAssetListConfigVersionSaveKey_remotemod"));
    }
    EXPECT_EQ(appEvents_, c.appEvents);
    if (*c.line != 0) {
        EXPECT_TRUE(log.Contains(c.line));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteAssetsListUpdaterAnswer,
    ::testing::Values(AnswerCase{"HigherSubVersion", 2, 6, true, false, 0, ""},
                      AnswerCase{"SameSubVersion", 2, 5, false, true, 1, ""},
                      AnswerCase{"LowerSubVersion", 2, 4, false, true, 1, ""},
                      AnswerCase{"HigherVersion", 3, 9, false, false, 0,
                                 "Response data version mismatch, data ver: 3; client ver: 2"},
                      AnswerCase{"LowerVersion", 1, 9, false, false, 0,
                                 "Response data version mismatch, data ver: 1; client ver: 2"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// An answer that yields no usable record. lastSuccess also fixes the expected number of list
// events: one when true, none when false.
struct BadAnswer {
    const char* name;
    const char* text;
    bool lastSuccess;
    const char* line;
};

class RemoteAssetsListUpdaterBadAnswer : public RemoteAssetsListUpdaterTest,
                                         public ::testing::WithParamInterface<BadAnswer> {};

// An unreadable answer or a wrong count ends the cycle as a success, because no module failed.
// Only a null record for a requested module counts as a failure and holds back the list event.
TEST_P(RemoteAssetsListUpdaterBadAnswer, EndsTheCycleWithItsLine) {
    t_.server().SetUpdateAnswer(GetParam().text);
    LogCapture log;
    ASSERT_TRUE(Check());
    EXPECT_FALSE(updater_.updating);
    EXPECT_EQ(updater_.lastSuccess, GetParam().lastSuccess);
    EXPECT_TRUE(log.Contains(GetParam().line)) << GetParam().line;
    EXPECT_EQ(log.Errors(), 1) << "one line for the answer";
    EXPECT_EQ(t_.server().bundleRequests(), 0);
    EXPECT_EQ(appEvents_, 0);
    EXPECT_EQ(listEvents_, GetParam().lastSuccess ? 1 : 0);
}

// An answer whose file path nests half a million objects deep: under three megabytes, well inside
// what an answer may hold, and far deeper than any recursive walk of it can go.
const char* DeeplyNestedAnswer() {
    // Static because the test case keeps only a character pointer, which must stay valid after
    // this function returns.
    static const std::string text = [] {
        constexpr int32_t kDepth = 500000;
        std::string t = R"([{"version":2,"cVersion":9,"filePath":)";
        // Five characters per opening and one per closing brace, times 500,000, make 3,000,000
        // characters, about 2.86 MiB. The last two characters appended close the record and the
        // array, so the text is well-formed and only its depth is unusual.
        for (int32_t i = 0; i < kDepth; ++i) t += R"({"a":)";
        t += "1";
        t.append(kDepth, '}');
        return t + "}]";
    }();
    return text.c_str();
}

// Two nulls report the count and not an empty model, which shows that the count is checked before
// the records. The deeply nested case gives just the start of its log line, as a match on part of
// the line is enough.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteAssetsListUpdaterBadAnswer,
    ::testing::Values(BadAnswer{"Empty", "", true, "Response data is empty: "},
                      BadAnswer{"NotJson", "{oops", true, "Parse response data failed: {oops"},
                      BadAnswer{"TooMany", "[null,null]", true, "Response data count mismatch: [null,null]"},
                      BadAnswer{"Missing", "[null]", false, "Response data model empty, key: remotemod"},
                      BadAnswer{"NotARecord", "[5]", true, "Parse response data failed: [5]"},
                      BadAnswer{"WrongFieldType", R"([{"version":"two"}])", true,
                                R"(Parse response data failed: [{"version":"two"}])"},
                      BadAnswer{"DeeplyNested", DeeplyNestedAnswer(), true,
                                "Parse response data failed: "
                                R"([{"version":2,"cVersion":9,"filePath":{"a":)"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

TEST_F(RemoteAssetsListUpdaterTest, ListManagerChecksOnceTheApplicationHasStarted) {
    // This is the list manager's own updater, not the fixture's; the application start event sets
    // it going.
    RemoteAssetsListUpdater& owned = RemoteAssetsListConfigMgr::Instance().updater();
    EXPECT_TRUE(owned.updateConfig);
    EXPECT_FALSE(owned.startCheckUpdate);
    EXPECT_EQ(t_.server().updatePosts(), 0);
    t_.server().SetUpdateAnswer("[" + Element(2, 5) + "]");
    AppEventHub::Instance().Trigger(AppEvent::OnAppStart);
    // updating is also false before the check starts, so startCheckUpdate has to be part of the
    // condition.
    ASSERT_TRUE(t_.StepUntil([&] { return owned.startCheckUpdate && !owned.updating; }));
    EXPECT_EQ(t_.server().updatePosts(), 1);
    EXPECT_TRUE(owned.lastSuccess);
    // Within the interval a second start asks nothing.
    owned.TryCheckUpdate();
    EXPECT_EQ(t_.server().updatePosts(), 1);
}

TEST_F(RemoteAssetsListUpdaterTest, WithoutConsentNothingIsSent) {
    // Takes back the consent given by the fixture: the saved key is deleted and the state reset,
    // and the assertion proves it gone before the check starts.
    engine::Seam<PrivacyPolicyMgr::State>::Reset();
    PrefsUtil::DeleteKey(PrivacyPolicyMgr::KEY_PRIVACY_POLICY_S);
    engine::Seam<PrivacyPolicyMgr::State>::Reset();
    ASSERT_FALSE(PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    updater_.StartCheckUpadate();
    for (int i = 0; i < 10; ++i)
        t_.env().player().Step(1.0 / 60.0);
    EXPECT_EQ(t_.server().updatePosts(), 0);
    // Still the initial value, one second further back than the 28800-second interval, so a start
    // without consent has not been recorded as an update.
    EXPECT_FLOAT_EQ(updater_.lastUpdateTime, -28801.0f);
}

TEST_F(RemoteAssetsListUpdaterTest, RefusedSignatureIsPostedFourTimesThenTheCycleEnds) {
    // The client signs with another key than the backend knows.
    RequestSignUtil::Values wrong = testsupport::TestSignValues(t_.server().Base());
    // Changes the first character to one that is sure to differ: X becomes Y, anything else
    // becomes X.
    wrong.apiKey[0] = wrong.apiKey[0] == 'X' ? 'Y' : 'X';
    engine::Seam<RequestSignUtil::State>::Reset();
    engine::Seam<RequestSignUtil::State>::Get().given = wrong;
    ASSERT_TRUE(Check());
    // One first post plus the three retries of RETRY_COUNT_I.
    EXPECT_EQ(t_.server().updatePosts(), 4);
    EXPECT_EQ(t_.server().badSignatures(), 4);
    // Running out of retries is no module failure, so the cycle ends as a success and raises the
    // list event, while the application event stays unraised.
    EXPECT_TRUE(updater_.lastSuccess);
    EXPECT_EQ(listEvents_, 1);
    EXPECT_EQ(appEvents_, 0);
}

TEST_F(RemoteAssetsListUpdaterTest, IdleStageAppliesTheDownloadedListAndEndsTheCycle) {
    t_.server().SetUpdateAnswer("[" + Element(2, 6) + "]");
    ASSERT_TRUE(Check());
    ASSERT_TRUE(updater_.isDirty);
    // The apply stage waits while any bundle download runs, so the download facade has to be idle
    // first.
    ASSERT_TRUE(t_.StepUntil([] { return !ABDownloadMgr::ExistABIsDownloading(); }));
    // A stored download waits to be applied: no new check meanwhile.
    updater_.TryCheckUpdate();
    EXPECT_EQ(t_.server().updatePosts(), 1);

    updater_.TryUpdateConfig();
    ASSERT_TRUE(t_.StepUntil([this] { return !updater_.updating; }));
    EXPECT_FALSE(updater_.isDirty);
    EXPECT_TRUE(updater_.lastSuccess);
    EXPECT_EQ(appEvents_, 1);
    EXPECT_EQ(listEvents_, 1);
    // Applied within the same run: the list in effect is the downloaded one.
    EXPECT_NE(RemoteAssetsListConfigMgr::Instance().TryGetRemoteBundle(RemoteTestEnv::Key(0)), nullptr);
}

TEST_F(RemoteAssetsListUpdaterTest, ApplyStageWaitsWhileADownloadRuns) {
    // Sets by hand the state that a stored download leaves behind, so no cycle has to run first.
    updater_.isDirty = true;
    updater_.updating = true;
    // The held server keeps the download below unfinished for the whole test; without it the
    // download could end during the ten steps and let the apply stage proceed.
    t_.server().Hold();
    ABDownloadMgr::DownloadRemoteAssetAsync(RemoteTestEnv::Key(0));
    ASSERT_TRUE(ABDownloadMgr::ExistABIsDownloading());
    updater_.TryUpdateConfig();
    for (int i = 0; i < 10; ++i)
        t_.env().player().Step(1.0 / 60.0);
    EXPECT_TRUE(updater_.updating);
    EXPECT_TRUE(updater_.isDirty);
    t_.server().Release();
}

} // namespace
} // namespace game
