// The settings screens in the running game, tapped through the event system: the sound and
// vibration switches kept across a restart, the language list with a row per language in its own
// script, the feedback and user-rights forms posting to a loopback backend, and the privacy page
// and the welcome text's links opened as web addresses only.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/core/testing/GameTestFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/net/testing/TestFrames.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/system/Base64.h"
#include "engine/ui/InputField.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/settings/FeedbackPop.h"
#include "game/shell/settings/LanguagePop.h"
#include "game/shell/launch/ServerLinks.h"
#include "game/shell/settings/SettingMgr.h"
#include "game/shell/settings/SettingPop.h"
#include "game/shell/settings/UserRightsPop.h"
#include "game/shell/ui/UIManager.h"
#include "sdk/android/AndroidPluginUtil.h"
#include "sdk/browser/Browser.h"

namespace game {
namespace {

// Both ends share this key: UseBackend hands it to the game, and Data undoes the body with it. At
// 20 characters it is shorter than a typical body, so its repetition is exercised too.
constexpr const char* kBodyKey = "K3yOfTwentyChars0123";

// The loopback server lives exactly as long as the fixture, but the game does not talk to it until
// UseBackend has run. Tests that post go through StartGame; the welcome test calls Start itself,
// because it needs the welcome screen still open.
class SettingsScreensTest : public testsupport::GameTest {
protected:
    SettingsScreensTest() {
        // The route is registered before the server starts, so no request can arrive while the
        // handlers are still being set up.
        server_.server().Post("/qel/feedback", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        server_.Start();
    }
    // Stopped in the destructor's body, while server_ and the base fixture still exist; members
    // and bases are destroyed only afterwards.
    ~SettingsScreensTest() override { server_.Stop(); }
    // The game past its welcome screen, talking to the loopback backend.
    void StartGame() {
        // A fatal assertion leaves only this helper, not the calling test. After a failed start
        // the backend is therefore not replaced, and the test's own checks run on.
        ASSERT_TRUE(StartPastWelcome());
        UseBackend();
    }
    // Replaces the endpoints held in the seam with the server's address and the test key. The
    // tests that restart the game do not call it a second time, since after the restart they read
    // only kept settings and post nothing.
    void UseBackend() {
        engine::Seam<BackendEndpoints::State>::Get().values =
            std::make_unique<BackendEndpoints::Values>(BackendEndpoints::Values{server_.Url(""), kBodyKey});
    }
    // Opening goes through the manager's queue, so the screen is not assumed to be there until
    // Shown says so. Callers may use Screen and TapIn directly afterwards.
    void Open(UIView view) {
        UIManager::Instance()->Open(view);
        ASSERT_TRUE(FramesUntil([view] { return Shown(view); })) << UIViewUtil::Name(view);
    }
    // Both conditions matter: the view must be gone and the manager must no longer block, so that
    // the next open or tap does not fall into the closing of this one.
    static bool Closed(UIView view) {
        return !UIManager::Instance()->CheckUIExist(view) && !UIManager::Instance()->IsBlock();
    }
    // Gives null when nothing is cached for the view or when the cached screen is of another type,
    // hence the ASSERT_NE after most lookups. Several tests keep the pointer while the screen is
    // closed and opened again, which relies on the manager keeping the same cached object.
    template <class T> static T* Screen(UIView view) {
        return dynamic_cast<T*>(UIManager::Instance()->GetCached(view));
    }
    // Taps the element at the path inside the view's screen; false when there is none.
    bool TapIn(UIView view, const std::string& inside) {
        // The path is relative to the screen's own root, as in "Panel/Window/OkButton". A true
        // result says that the element was found and a tap was sent, not that anything reacted;
        // the caller checks the effect.
        UIBase* screen = UIManager::Instance()->GetCached(view);
        engine::Transform* t = screen != nullptr ? screen->transform()->Find(inside) : nullptr;
        if (t == nullptr) return false;
        Tap(t->gameObject());
        return true;
    }
    // The "data" member of a request's body, as the backend reads it.
    static nlohmann::json Data(const std::string& body) {
        // Undoes the body in the reverse order of its making: Base64 first, then the XOR, then the
        // JSON.
        const auto bytes = engine::Base64::Decode(body);
        // Here nullptr becomes a JSON null, so a body that cannot be decoded fails the caller's
        // comparison instead of crashing the test.
        if (!bytes) return nullptr;
        std::string text(bytes->begin(), bytes->end());
        const std::string key = kBodyKey;
        // XOR with the same key restores the text. The key repeats: byte 19 uses key[19], byte 20
        // uses key[0] again.
        for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
        // The last argument turns exceptions off: malformed text yields a discarded value, which
        // is not an object and so ends as null in the next line.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        return j.is_object() && j.contains("data") ? j["data"] : nlohmann::json();
    }
    // The posts run on the network thread: waited for in real time, a bounded while.
    bool RequestsArrived(size_t n) {
        // Returns as soon as n requests are in, so it cannot show that no further one follows.
        // Tests that need an exact count run some more frames and then compare RequestCount.
        return engine::TestFrames::WaitUntil([this, n] { return server_.RequestCount() >= n; });
    }

    // Requests add up over the whole test, also across several forms, so later checks compare with
    // a count taken earlier.
    engine::TestHttpServer server_;
};

TEST_F(SettingsScreensTest, TheSwitchesShowAndChangeTheSettingsAndAreKeptAcrossARestart) {
    StartGame();
    Open(UIView::SettingPop);
    SettingPop* pop = Screen<SettingPop>(UIView::SettingPop);
    ASSERT_NE(pop, nullptr);
    // On is the state of a fresh install; the test needs it as its starting point, because each
    // tap below flips a switch.
    EXPECT_TRUE(pop->m_SoundImgOn->activeSelf());
    EXPECT_FALSE(pop->m_SoundImgOff->activeSelf());
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Sound"));
    EXPECT_FALSE(SettingMgr::Instance().GetSoundSwitch());
    EXPECT_FALSE(pop->m_SoundImgOn->activeSelf());
    EXPECT_TRUE(pop->m_SoundImgOff->activeSelf());
    // The one Sound row governs both channels of the audio manager, effects and music.
    EXPECT_FALSE(AudioManager::Instance()->SoundSwitch());
    EXPECT_FALSE(AudioManager::Instance()->MusicSwitch());
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Vibrate"));
    EXPECT_FALSE(SettingMgr::Instance().GetVibrateSwitch());
    EXPECT_TRUE(pop->m_VibrateImgOff->activeSelf());
    EXPECT_EQ(pop->m_VersionText->text(), "v" + engine::Application::version());
    // The privacy label is never wider than its room.
    EXPECT_LE(pop->m_PrivacyText->rectTransform()->rect().width, SettingPop::PRIVACY_TEXT_MAX_WIDTH + 0.5f);

    Start();
    // The second start waits for the game panel directly, with no welcome screen to pass, because
    // the first run's agreement is kept as well.
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    EXPECT_FALSE(SettingMgr::Instance().GetSoundSwitch());
    EXPECT_FALSE(SettingMgr::Instance().GetVibrateSwitch());
    EXPECT_FALSE(AudioManager::Instance()->MusicSwitch());
    Open(UIView::SettingPop);
    // Looked up afresh: pop belongs to the run before the restart and must not be used here.
    EXPECT_TRUE(Screen<SettingPop>(UIView::SettingPop)->m_SoundImgOff->activeSelf());
}

TEST_F(SettingsScreensTest, TheLanguageListHasARowPerLanguageInItsScriptAndOkChangesEveryText) {
    StartGame();
    Open(UIView::SettingPop);
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Language"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::LanguagePop); }));
    LanguagePop* list = Screen<LanguagePop>(UIView::LanguagePop);
    ASSERT_NE(list, nullptr);
    // The count is fixed on purpose: adding a language means changing it here, together with the
    // out-of-range value 33 below.
    ASSERT_EQ(list->languageItems.size(), 32u);
    for (size_t i = 0; i < list->languageItems.size(); ++i) {
        const LanguageItem* row = list->languageItems[i].Get();
        ASSERT_NE(row, nullptr);
        // Rows follow the enum, which starts at 1 because 0 is None: row 0 holds 1, row 31 holds
        // 32. The lookups by type minus one below depend on this.
        EXPECT_EQ(static_cast<int32_t>(row->m_LocalizationType), static_cast<int32_t>(i) + 1);
        EXPECT_FALSE(row->m_Text->text().empty());
    }
    // The faces used are read from each text's last image, so the rows have to be drawn once
    // first.
    Frame();
    // Each name in its own script: the font of its own language, Thai and Japanese from their faces.
    for (const auto& row : list->languageItems)
        EXPECT_EQ(row->m_Text->font(), FontAssetsSetting::Options()->GetFont(row->m_LocalizationType));
    // Checks the faces that really supplied glyphs, not just the font assigned. The match is on a
    // part of the face's name, so any weight or regional variant passes.
    const auto usedFace = [list](LocalizationType t, const std::string& part) {
        for (const std::string& face : list->languageItems[static_cast<size_t>(t) - 1]->m_Text->lastImage().facesUsed)
            if (face.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(usedFace(LocalizationType::th, "Thai"));
    EXPECT_TRUE(usedFace(LocalizationType::ja, "CJK"));
    EXPECT_TRUE(usedFace(LocalizationType::zh_cn, "CJK"));
    EXPECT_EQ(list->currentType, LocalizationType::en);
    EXPECT_TRUE(list->languageItems[0]->m_SelectedObj->activeSelf());

    // The last row selected: the list scrolls to it, but not past the end.
    list->SelectType(LocalizationType::zh_tw);
    // The scroll position is read only after UpdateUI, whereas the selection marks checked further
    // down follow SelectType alone.
    list->UpdateUI();
    const float content = list->m_ContentLayout->rect().height;
    const float window = list->m_ViewportRectTransform->rect().height;
    // The offset stops where the content's end meets the window's end. With content 1600 high and
    // a window of 900 it is 700; content shorter than the window would give 0, not a negative
    // offset.
    EXPECT_FLOAT_EQ(list->m_ContentLayout->anchoredPosition().y, std::max(0.0f, content - window));
    list->SelectType(LocalizationType::en);
    list->UpdateUI();
    EXPECT_FLOAT_EQ(list->m_ContentLayout->anchoredPosition().y, 0.0f);
    // None or a value out of the table selects no row, and OK then only closes.
    for (const int32_t bad : {0, 33, -1}) {
        // The three values cover None itself, one past the last language, and a negative number;
        // all must end as None rather than index the rows.
        list->SelectType(static_cast<LocalizationType>(bad));
        EXPECT_EQ(list->currentType, LocalizationType::None) << bad;
        for (const auto& row : list->languageItems) EXPECT_FALSE(row->m_SelectedObj->activeSelf()) << bad;
    }
    list->ChangeLocalization();
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::LanguagePop); }));
    EXPECT_EQ(LocalizationManager::Instance().Localization(), LocalizationType::en);

    // Chosen and closed without OK: nothing changes.
    Open(UIView::LanguagePop);
    Tap(list->languageItems[2]->gameObject()); // Deutsch
    // The tap moves only the list's own choice; the manager's language stays as it was until OK.
    EXPECT_EQ(list->currentType, LocalizationType::de);
    ASSERT_TRUE(TapIn(UIView::LanguagePop, "Panel/Window/CloseButton"));
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::LanguagePop); }));
    EXPECT_EQ(LocalizationManager::Instance().Localization(), LocalizationType::en);

    // Chosen with OK: the open settings texts change at once, in the language's font.
    Open(UIView::LanguagePop);
    list->SelectType(LocalizationType::ja);
    ASSERT_TRUE(TapIn(UIView::LanguagePop, "Panel/Window/OkButton"));
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::LanguagePop); }));
    EXPECT_EQ(LocalizationManager::Instance().Localization(), LocalizationType::ja);
    // The settings screen stayed open under the list, so its title is read without reopening it,
    // which shows that the change reaches texts already on screen.
    engine::Transform* title = Screen<SettingPop>(UIView::SettingPop)->transform()->Find("Panel/Window/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text(),
              LocalizationManager::Instance().GetText("setting_title"));
    // Without this the comparison above would also pass if the Japanese entry were absent and both
    // sides fell back to English.
    EXPECT_NE(LocalizationManager::Instance().GetText("setting_title"), "Settings");
    SettingPop* pop = Screen<SettingPop>(UIView::SettingPop);
    // The new language changes the label's natural width, so its limit is checked again.
    EXPECT_LE(pop->m_PrivacyText->rectTransform()->rect().width, SettingPop::PRIVACY_TEXT_MAX_WIDTH + 0.5f);
}

TEST_F(SettingsScreensTest, FeedbackReachesTheBackendOnceAndAHandClosedFormIsNotClosedByItsOldTimer) {
    StartGame();
    Open(UIView::SettingPop);
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Feedback"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::FeedbackPop); }));
    FeedbackPop* form = Screen<FeedbackPop>(UIView::FeedbackPop);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->m_TipObj->activeSelf());
    EXPECT_EQ(form->m_PlaceHolder->text(), LocalizationManager::Instance().GetText("setting_placeholder"));
    // The non-ASCII letters check that the text survives the encoding as UTF-8.
    form->m_InputFiled->SetText("abc ünï");
    // OK tapped twice: one request.
    ASSERT_TRUE(TapIn(UIView::FeedbackPop, "Panel/Window/OkButton"));
    // Called directly, so the second send does not depend on whether a tap would still reach the
    // button.
    form->SendFeedback();
    EXPECT_TRUE(form->m_TipObj->activeSelf());
    ASSERT_TRUE(RequestsArrived(1));
    // RequestsArrived returned at the first request; these frames give a duplicate the chance to
    // show up before the exact count.
    Frames(10);
    ASSERT_EQ(server_.RequestCount(), 1u);
    const engine::RecordedRequest request = server_.Requests().front();
    EXPECT_EQ(request.path, "/qel/feedback");
    EXPECT_EQ(Data(request.body), nlohmann::json({{"OtherQuestions", "abc ünï"}}));
    // A second later the form closes by itself.
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::FeedbackPop); }, 120));

    // Sent, closed by hand at once and opened again: the old timer does not close the new form.
    Open(UIView::FeedbackPop);
    form->m_InputFiled->SetText("second");
    form->SendFeedback();
    ASSERT_TRUE(TapIn(UIView::FeedbackPop, "Panel/Window/CloseButton"));
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::FeedbackPop); }));
    Open(UIView::FeedbackPop);
    EXPECT_FALSE(form->m_TipObj->activeSelf());
    EXPECT_TRUE(form->m_InputFiled->text().empty());
    // This wait has to outlast the one-second timer of the form closed by hand, otherwise the
    // check after it would prove nothing.
    Frames(90);
    EXPECT_TRUE(Shown(UIView::FeedbackPop));
    // An empty text only closes the form.
    const size_t before = server_.RequestCount();
    // The field is empty here because reopening cleared it, as checked above.
    form->SendFeedback();
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::FeedbackPop); }));
    Frames(10);
    EXPECT_EQ(server_.RequestCount(), before);
}

TEST_F(SettingsScreensTest, TheUserRightsRequestReachesTheBackendWithdrawsConsentAndShowsTheConsentDialog) {
    StartGame();
    Open(UIView::SettingPop);
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Privacy"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::PrivacyPolicyPop); }));
    // The privacy page opens in the browser as its setting's address, and counts as a link away.
    ASSERT_TRUE(TapIn(UIView::PrivacyPolicyPop, "Panel/Window/Policy"));
    ASSERT_FALSE(sdk::Browser::Calls().empty());
    EXPECT_EQ(sdk::Browser::Calls().back().url, ServerLinks::PrivacyLink());
    EXPECT_TRUE(sdk::Browser::Calls().back().accepted);
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::OpenLink);

    ASSERT_TRUE(TapIn(UIView::PrivacyPolicyPop, "Panel/Window/Rights"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::UserRightsPop); }));
    // The privacy screen behind it is closed: closing the form goes back to the settings.
    EXPECT_FALSE(UIManager::Instance()->CheckUIExist(UIView::PrivacyPolicyPop));
    UserRightsPop* form = Screen<UserRightsPop>(UIView::UserRightsPop);
    ASSERT_NE(form, nullptr);
    // Consent must be present beforehand, or its absence after OK would say nothing about the
    // form.
    ASSERT_TRUE(PrivacyPolicyMgr::IsAgreeCollectData());
    form->m_InputFiled->SetText("please delete");
    ASSERT_TRUE(TapIn(UIView::UserRightsPop, "Panel/Window/OkButton"));
    // Checked before the request is waited for: the withdrawal must not hang on the backend's
    // answer.
    EXPECT_FALSE(PrivacyPolicyMgr::IsAgreeCollectData());
    const auto plugin = sdk::AndroidPluginUtil::Calls();
    // The calls are held in a local, so that begin and end belong to the same container.
    EXPECT_NE(std::find(plugin.begin(), plugin.end(), "showGDPRDialog()"), plugin.end());
    EXPECT_EQ(services_->Count("SendSDKLimitPrivacyTag"), 1);
    ASSERT_TRUE(RequestsArrived(1));
    const nlohmann::json data = Data(server_.Requests().front().body);
    ASSERT_TRUE(data.is_object());
    // Comparing the dumped text fixes the types and the exact set of members: privacy must be the
    // number 1, not true or "1". The library sorts keys by byte value, which puts the capital Q
    // before the small p.
    EXPECT_EQ(data.dump(), R"({"Questions":"please delete","privacy":1})");
    ASSERT_TRUE(FramesUntil([] { return Closed(UIView::UserRightsPop); }, 120));

    // The withdrawal is stored.
    Start();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    // The two agreements are separate: only data collection is withdrawn, while the policy stays
    // accepted, so the restart does not stop at the welcome screen.
    EXPECT_TRUE(PrivacyPolicyMgr::IsAgreePrivacyPolicy());
    EXPECT_FALSE(PrivacyPolicyMgr::IsAgreeCollectData());
}

TEST_F(SettingsScreensTest, ThePrivacyLabelGrowsToItsPreferredWidthUpToItsRoom) {
    StartGame();
    Open(UIView::SettingPop);
    SettingPop* pop = Screen<SettingPop>(UIView::SettingPop);
    ASSERT_NE(pop, nullptr);
    engine::Text* label = pop->m_PrivacyText.Get();
    ASSERT_NE(label, nullptr);
    // The label's size sets how wide it would like to be; each showing fits it again.
    struct Case {
        int32_t fontSize;
        bool wide;
    } const cases[] = {{200, true}, {20, false}};
    for (const Case& c : cases) {
        // Setting the size alone is not enough; the label is fitted when the screen is shown, so
        // the popup is closed and opened again before measuring.
        label->SetFontSize(c.fontSize);
        ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/CloseButton"));
        ASSERT_TRUE(FramesUntil([] { return Closed(UIView::SettingPop); }));
        Open(UIView::SettingPop);
        const float preferred = label->preferredWidth();
        const float width = label->rectTransform()->rect().width;
        if (c.wide) {
            // Asserts first that the font size really produces a label of the wanted kind. At 200
            // the text asks for at least 500 and is held at the maximum; at 20 it asks for at most
            // 300 and keeps its own width, so a preferred 180 gives 180.
            ASSERT_GE(preferred, 500.0f) << c.fontSize;
            EXPECT_NEAR(width, SettingPop::PRIVACY_TEXT_MAX_WIDTH, 0.5f) << c.fontSize;
        } else {
            ASSERT_LE(preferred, 300.0f) << c.fontSize;
            EXPECT_NEAR(width, preferred, 0.5f) << c.fontSize;
        }
    }
}

TEST_F(SettingsScreensTest, TheMouseWheelScrollsTheLanguageList) {
    StartGame();
    Open(UIView::SettingPop);
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Language"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::LanguagePop); }));
    LanguagePop* list = Screen<LanguagePop>(UIView::LanguagePop);
    ASSERT_NE(list, nullptr);
    Frame();
    EXPECT_NEAR(list->m_ContentLayout->anchoredPosition().y, 0.0f, 0.5f);
    const float window = list->m_ViewportRectTransform->rect().height;
    // The wheel acts on what lies under the pointer, so the pointer is put over the list and given
    // a frame to register before the first notch.
    engine::Input::ReportMousePosition(ScreenCentre(list->m_ViewportRectTransform->gameObject()));
    Frame();
    // Three notches down the wheel: the list moves down by a good part of what it shows.
    for (int i = 0; i < 3; ++i) {
        // One notch per frame, so that each is handled as its own event. A negative y scrolls
        // down, which raises the content's anchored y.
        engine::Input::ReportScroll({0, -1});
        Frame();
    }
    const float moved = list->m_ContentLayout->anchoredPosition().y;
    // The limit is relative to the window, so it holds for any layout: a window 800 high needs
    // more than 160.
    EXPECT_GT(moved, window * 0.2f);
    // Back up: at the top it stops.
    for (int i = 0; i < 10; ++i) {
        // Ten notches up against three down overshoot on purpose, to show that the list is held at
        // its start.
        engine::Input::ReportScroll({0, 1});
        Frame();
    }
    // Lets any remaining motion end, so that the position at rest is measured.
    Frames(10);
    EXPECT_NEAR(list->m_ContentLayout->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(SettingsScreensTest, TheFormsPlaceholderGoesWhileTextIsTypedAndComesBackWhenItIsErased) {
    StartGame();
    Open(UIView::SettingPop);
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Feedback"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::FeedbackPop); }));
    FeedbackPop* form = Screen<FeedbackPop>(UIView::FeedbackPop);
    ASSERT_NE(form, nullptr);
    const engine::Text* placeholder = form->m_PlaceHolder.Get();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->enabled());
    // Typed as a player types: a tap in the field, then the keys.
    ASSERT_TRUE(TapIn(UIView::FeedbackPop, "Panel/Window/Input"));
    // Text goes to the field in focus, which is why the tap on the input comes first.
    engine::Input::ReportText("hi");
    Frame();
    EXPECT_EQ(form->m_InputFiled->text(), "hi");
    EXPECT_FALSE(placeholder->enabled());
    for (int i = 0; i < 2; ++i) {
        // Each Backspace is pressed and released in frames of its own, so the second counts as a
        // new press: "hi" becomes "h", then empty.
        engine::Input::ReportKey(engine::KeyCode::Backspace, true);
        Frame();
        engine::Input::ReportKey(engine::KeyCode::Backspace, false);
        Frame();
    }
    EXPECT_TRUE(form->m_InputFiled->text().empty());
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(SettingsScreensTest, APrivacyPageTheBrowserRefusesRecordsNoLeaveReason) {
    StartGame();
    // An address the system browser will not open.
    engine::Seam<ServerLinks::State>::Get().pages =
        std::make_unique<ServerLinks::Pages>(ServerLinks::Pages{"ftp://example.invalid/privacy", "https://example.invalid/terms"});
    // Cleared first, so that a reason left over from the start-up cannot be taken for one recorded
    // by this tap.
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::None);
    Open(UIView::SettingPop);
    ASSERT_TRUE(TapIn(UIView::SettingPop, "Panel/Window/Privacy"));
    ASSERT_TRUE(FramesUntil([] { return Shown(UIView::PrivacyPolicyPop); }));
    ASSERT_TRUE(TapIn(UIView::PrivacyPolicyPop, "Panel/Window/Policy"));
    ASSERT_FALSE(sdk::Browser::Calls().empty());
    EXPECT_EQ(sdk::Browser::Calls().back().url, "ftp://example.invalid/privacy");
    // The browser records refused addresses too, so the test can tell a refused opening from a
    // button that did nothing.
    EXPECT_FALSE(sdk::Browser::Calls().back().accepted);
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::None);
    // Drops the pages set above, so they do not outlast this test.
    engine::Seam<ServerLinks::State>::Reset();
}

TEST_F(SettingsScreensTest, TheWelcomeTextsLinksOpenTheirPagesAndATapBesideThemOpensNothing) {
    Start();
    ASSERT_TRUE(FramesUntil([] { return WelcomePop::Instance() != nullptr; }));
    // The link ids come from the last drawn image, so the text has to be drawn once before they
    // are read.
    Frame();
    const engine::Text* desc = WelcomePop::Instance()->m_DescText.Get();
    ASSERT_NE(desc, nullptr);
    // A link's id is the address itself, and the ids come in reading order, terms before privacy.
    ASSERT_EQ(desc->lastImage().linkIds,
              (std::vector<std::string>{ServerLinks::TermOfUseLink(), ServerLinks::PrivacyLink()}));
    // Walk across the text's rows until each link has been tapped once.
    const glm::vec2 centre = ScreenCentre(desc->gameObject());
    std::vector<std::string> opened;
    // Probes a grid around the text's centre, 8 apart in height and 6 across, and stops once both
    // links are found. This avoids fixed link positions, which would shift with the font or the
    // wording.
    for (float dy = -80; dy <= 80 && opened.size() < 2; dy += 8) {
        for (float x = 20; x < 520 && opened.size() < 2; x += 6) {
            const auto link = desc->FindLinkAt({x, centre.y + dy}, nullptr);
            // FindLinkAt only asks what lies at the point, without tapping. Points on a link
            // already opened are skipped, since a link covers many grid points and each must be
            // tapped just once.
            if (!link || std::find(opened.begin(), opened.end(), *link) != opened.end()) continue;
            TapAt({x, centre.y + dy});
            opened.push_back(*link);
        }
    }
    ASSERT_EQ(opened.size(), 2u);
    const auto calls = sdk::Browser::Calls();
    // Exactly two calls: each tap opened one page, and no page was opened twice.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].url, opened[0]);
    EXPECT_EQ(calls[1].url, opened[1]);
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::OpenLink);
    // Beside the links: no address, no leave reason.
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::None);
    // At 150 from the centre the point lies outside the band of 80 either way that was searched
    // for links.
    TapAt({centre.x, centre.y + 150});
    EXPECT_EQ(sdk::Browser::Calls().size(), 2u);
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::None);
    // Reading the linked pages does not count as agreeing to them.
    EXPECT_FALSE(PrivacyPolicyMgr::IsAgreePrivacyPolicy());
}

} // namespace
} // namespace game
