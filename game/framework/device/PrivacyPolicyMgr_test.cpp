/*
 * Follows the manager through first start, consent changes, restart and resume, judging it mostly
 * by the JSON that the chosen record would send. Each test prepares the faked phone before
 * Initialize, because the records take most of their values at that moment. Restarts are played by
 * saving the prefs, calling Restart and starting again.
 */
#include "game/framework/device/PrivacyPolicyMgr.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/testing/DeviceTestFixture.h"
#include "game/framework/save/PrefsUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class PrivacyPolicyMgrTest : public DeviceTestFixture {
protected:
    // The phone and screen are set before Initialize, since the records copy the country code and
    // resolution while being built.
    void Start(std::string advertisingId = "ad-7") {
        Phone({.mcc = "244", .advertisingId = std::move(advertisingId)});
        engine::Screen::SetSize(1080, 2400);
        PrivacyPolicyMgr::Initialize();
    }
    // Goes through GetBasicInfo, so each call chooses the record anew from the current consent and
    // refreshes its tracking state.
    static nlohmann::json Sent() {
        return nlohmann::json::parse(PrivacyPolicyMgr::GetBasicInfo().ConstantInfoStr());
    }
};

TEST_F(PrivacyPolicyMgrTest, FirstStartSendsTheReducedRecordWithTheGuidAndStoresNoConsent) {
    Start();
    EXPECT_FALSE(PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    EXPECT_TRUE(PrivacyPolicyMgr::IsAgreeCollectData());
    // Initialize only reads consent; the key appears once the user has answered.
    EXPECT_FALSE(PrefsUtil::HasKey(PrivacyPolicyMgr::KEY_PRIVACY_POLICY_S));
    EXPECT_EQ(&PrivacyPolicyMgr::GetBasicInfo(), PrivacyPolicyMgr::disagreePolicyInfo());
    const auto sent = Sent();
    EXPECT_EQ(sent["w15"], UserIdInfo::UserGuid());
    // The reduced record leaves these members out altogether instead of sending them empty.
    EXPECT_FALSE(sent.contains("w1"));
    EXPECT_FALSE(sent.contains("w11"));
    EXPECT_FALSE(sent.contains("w14"));
    EXPECT_FALSE(sent.contains("w18"));
    EXPECT_EQ(sent["w8"], "android");
    EXPECT_EQ(sent["w3"], "244");
    EXPECT_EQ(sent["w17"], "1080*2400");
}

// The record sent before consent, after consent and after withdrawal.
TEST_F(PrivacyPolicyMgrTest, ConsentChoosesTheRecord) {
    // Steps build on each other, as consent carries over from one to the next. The stored text is
    // compared exactly, so the member order matters too; full tells whether w1, w14 and w18 are
    // sent, and guid whether w15 holds the GUID.
    struct Step {
        const char* name;
        void (*apply)();
        std::string storedConsent;
        bool full;
        bool guid;
    } const steps[] = {
        {"before consent", [] {}, "", false, true},
        {"policy agreed", [] { PrivacyPolicyMgr::AgreePrivacyPolicy(); },
         R"({"AgreePP":true,"AgreeCD":true})", true, true},
        {"collection agreed", [] { PrivacyPolicyMgr::AgreeCollectData(); },
         R"({"AgreePP":true,"AgreeCD":true})", true, true},
        {"collection withdrawn", [] { PrivacyPolicyMgr::DisagreeCollectData(); },
         R"({"AgreePP":true,"AgreeCD":false})", false, false},
        {"collection agreed again", [] { PrivacyPolicyMgr::AgreeCollectData(); },
         R"({"AgreePP":true,"AgreeCD":true})", true, true},
    };
    Start();
    // Without this step the tracking state would still be 3 and the w0 check would fail.
    player_.Step(1.0 / 60.0); // the advertising id arrives
    for (const Step& s : steps) {
        s.apply();
        EXPECT_EQ(PrefsUtil::GetString(PrivacyPolicyMgr::KEY_PRIVACY_POLICY_S, ""), s.storedConsent)
            << s.name;
        const auto sent = Sent();
        EXPECT_EQ(sent.contains("w1"), s.full) << s.name;
        EXPECT_EQ(sent.contains("w14"), s.full) << s.name;
        // After withdrawal the member is still sent, but with an empty text.
        EXPECT_EQ(sent["w15"], s.guid ? UserIdInfo::UserGuid() : std::string()) << s.name;
        EXPECT_EQ(sent["w0"], 1) << s.name; // the tracking state follows the answer
        if (s.full) {
            // The advertising id is the one read at start-up: empty on a first start.
            EXPECT_EQ(sent["w1"], "") << s.name;
            EXPECT_EQ(sent["w18"], 1) << s.name;
        }
    }
}

TEST_F(PrivacyPolicyMgrTest, ASecondStartCarriesTheStoredAdvertisingIdAndConsent) {
    Start();
    player_.Step(1.0 / 60.0);
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    const std::string guid = UserIdInfo::UserGuid();
    // Consent, GUID and advertising id must be saved before Restart for the second start to find
    // them.
    ASSERT_TRUE(PrefsUtil::Save());
    Restart();
    Start("other-id");
    EXPECT_TRUE(PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    const auto sent = Sent();
    // The first id received is kept, so "other-id" does not replace "ad-7". It is in the record
    // this time because the stored tracking state is already 1 when the records are built.
    EXPECT_EQ(sent["w1"], "ad-7");
    EXPECT_EQ(sent["w15"], guid);
}

// A request made before start-up starts the manager; the launcher's own start then changes nothing.
TEST_F(PrivacyPolicyMgrTest, StartingAgainKeepsTheRecordsAndOneResumeHandler) {
    Phone({.mcc = "244", .advertisingId = "ad-7"});
    // Taking the record before any explicit start makes GetBasicInfo run Initialize itself; the
    // pointer then serves to show that later starts build nothing new.
    BasicInfo* early = &PrivacyPolicyMgr::GetBasicInfo();
    PrivacyPolicyMgr::Initialize();
    PrivacyPolicyMgr::Initialize();
    ASSERT_EQ(&PrivacyPolicyMgr::GetBasicInfo(), early);
    EXPECT_EQ(PrivacyPolicyMgr::disagreePolicyInfo(), early);
    // With its one registration taken away, a resume no longer reaches the records.
    testsupport::LogCapture log;
    AppEventHub::Instance().UnRegister(AppEvent::OnAppResume,
                                       engine::Action<>::Bind<&PrivacyPolicyMgr::UpdateNotifInfo>());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    Phone({.android13OrNewer = true});
    Permission(sdk::PermissionStatus::Denied);
    AppEventHub::Instance().Trigger(AppEvent::OnAppResume);
    // The permission is now denied, so a second registration left behind would have turned this to
    // 0.
    EXPECT_EQ(early->NotifOn(), 1);
}

TEST_F(PrivacyPolicyMgrTest, InstallVersionIsThatOfTheFirstStart) {
    engine::Application::SetVersion("1.0.0");
    Start();
    EXPECT_EQ(PrivacyPolicyMgr::InstallVersion(), "1.0.0");
    ASSERT_TRUE(PrefsUtil::Save());
    Restart();
    engine::Application::SetVersion("1.0.1");
    Start();
    EXPECT_EQ(PrivacyPolicyMgr::InstallVersion(), "1.0.0");
    EXPECT_EQ(Sent()["w4"], "1.0.0");
    // The install version keeps its dots, while the application version is sent as its digits, so
    // "1.0.1" becomes "101".
    EXPECT_EQ(Sent()["w5"], "101");
}

TEST_F(PrivacyPolicyMgrTest, UnreadableConsentGivesTheDefaults) {
    // Written before Start, because consent is read only during Initialize.
    PrefsUtil::SetString(PrivacyPolicyMgr::KEY_PRIVACY_POLICY_S, "{broken");
    Start();
    EXPECT_FALSE(PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    EXPECT_TRUE(PrivacyPolicyMgr::IsAgreeCollectData());
}

TEST_F(PrivacyPolicyMgrTest, NotificationStateFollowsEachResume) {
    Start();
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    EXPECT_EQ(Sent()["w18"], 1);
    Phone({.android13OrNewer = true});
    Permission(sdk::PermissionStatus::Denied);
    EXPECT_EQ(Sent()["w18"], 1); // nothing changes until the application resumes
    AppEventHub::Instance().Trigger(AppEvent::OnAppResume);
    EXPECT_EQ(Sent()["w18"], 0);
    // Only the full record is being sent at this point, but the other two must follow as well, or
    // a later change of consent would bring back an outdated state.
    EXPECT_EQ(PrivacyPolicyMgr::disagreeCollectInfo()->NotifOn(), 0);
    EXPECT_EQ(PrivacyPolicyMgr::disagreePolicyInfo()->NotifOn(), 0);
}

} // namespace
} // namespace game
