// The download popup against the loopback bundle server: ready, the progress bar while fetching,
// success closing with one follow-up, failure and retry, a close while fetching that lets no late
// callback through, and a reopened popup fetching its new caller's bundles; and the popup opened and
// closed through the UI manager by taps, where its close animation leaves a window before it hides.
#include "game/shell/ui/DownloadPop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/testing/RemoteTestEnv.h"
#include "game/framework/FrameworkComponentTypes.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

using testsupport::RemoteTestEnv;

// The popup's hooks, called as the UI manager calls them around each showing.
class ShownDownloadPop : public DownloadPop {
public:
    // UIAwake runs on the first showing only and UIWillShow on each one, so a second Show
    // exercises a reused popup.
    void Show(const UIParam& param) {
        if (!awoken_) UIAwake(param);
        awoken_ = true;
        UIWillShow(param);
    }
    void Hide() { UIDisabled(); }

private:
    bool awoken_ = false;
};

// Builds the popup by hand, without a prefab or the UI manager, and connects it to a local bundle
// server. Tests call its methods directly, so there is no close animation and no click interval to
// wait for. The close button is left unset, which UIAwake allows.
class DownloadPopTest : public ::testing::Test {
protected:
    // Three bundles are enough for keys 0, 1 and 2.
    DownloadPopTest() : env_(3) {
        // Done again in the destructor, so that neither an earlier test's localization manager nor
        // this one's is carried over.
        testsupport::Forget<LocalizationManager>();
        EXPECT_TRUE(env_.inited());
        engine::GameObject* root = engine::UIObjects::Create("DownloadPop");
        pop_ = root->AddComponent<ShownDownloadPop>();
        engine::GameObject* button = engine::UIObjects::Create("BottomButton", root->transform());
        pop_->m_BottomBtn = button->AddComponent<ButtonCustomized>();
        engine::GameObject* label = engine::UIObjects::Create("Label", button->transform());
        // Kept inactive while it is put together, so the binding already has its text component
        // when the label becomes active.
        label->SetActive(false);
        label->AddComponent<engine::Text>();
        pop_->m_TextBind = label->AddComponent<LocalizationBind>();
        pop_->m_TextBind->TmpUGUI = label->GetComponent<engine::Text>();
        label->SetActive(true);
        engine::GameObject* icon = engine::UIObjects::Create("Icon", button->transform());
        // Mark returns these object names, so the tests compare against "Download", "Ok" and
        // "Retry".
        pop_->m_DownloadIcon = engine::UIObjects::Create("Download", icon->transform());
        pop_->m_OkIcon = engine::UIObjects::Create("Ok", icon->transform());
        pop_->m_RetryIcon = engine::UIObjects::Create("Retry", icon->transform());
        engine::GameObject* bar = engine::UIObjects::Create("Progress", root->transform());
        pop_->m_LoadProgress = bar->AddComponent<CustomProgress>();
        engine::GameObject* fill = engine::UIObjects::Create("Fill", bar->transform());
        fill_ = fill->AddComponent<engine::Image>();
        // The progress component keeps its default fill mode, so progress can be read from this
        // image's fill amount.
        fill_->SetType(engine::Image::Type::Filled);
        pop_->m_LoadProgress->progressBar = fill_;
    }
    ~DownloadPopTest() override { testsupport::Forget<LocalizationManager>(); }

    // Compares the key and not the translated text, so the result does not depend on a language
    // table.
    std::string Label() const { return pop_->m_TextBind->LocalizationKey; }
    // The one mark the button shows beside its word ("" for none, "many" for more than one).
    std::string Mark() const {
        std::string shown;
        for (const engine::GameObject* icon : {pop_->m_DownloadIcon.Get(), pop_->m_OkIcon.Get(), pop_->m_RetryIcon.Get()})
            if (icon->activeSelf()) shown = shown.empty() ? icon->name() : "many";
        return shown;
    }
    bool ButtonShown() const { return pop_->m_BottomBtn->gameObject()->activeSelf(); }
    bool BarShown() const { return pop_->m_LoadProgress->gameObject()->activeSelf(); }
    DownloadUIData Data(std::vector<std::string> keys, bool closeWhenSuccess) {
        // The counter belongs to the fixture, so it adds up over repeated showings within one
        // test.
        return DownloadUIData(std::move(keys), [this] { ++followUps_; }, closeWhenSuccess);
    }
    // Looks for the bundle at its saved path, which shows that a download really reached the disk.
    bool Saved(int i) const {
        return std::filesystem::exists(ABPathUtil::GetPersistentAssetBundleSavePath(RemoteTestEnv::Key(i)));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) env_.env().player().Step(1.0 / 60.0);
    }

    RemoteTestEnv env_;
    ShownDownloadPop* pop_ = nullptr;
    engine::Image* fill_ = nullptr;
    int followUps_ = 0;
};

TEST_F(DownloadPopTest, ReadyThenTheBarWhileFetchingThenSuccessClosesWithOneFollowUp) {
    pop_->Show(Data({RemoteTestEnv::Key(0), RemoteTestEnv::Key(1)}, true));
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadReady);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Label(), "common_download");
    EXPECT_EQ(Mark(), "Download");
    // Holding the server's answers keeps the popup in the going state long enough to look at it.
    env_.server().Hold();
    pop_->OnBottomBtnClick();
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadGoing);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Label(), "common_download"); // the label keeps its text while fetching
    pop_->OnBottomBtnClick();               // nothing while fetching
    env_.server().Release();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    // The last progress report has to fill the bar completely, and closing on success does not
    // reset it.
    EXPECT_FLOAT_EQ(fill_->fillAmount(), 1.0f);
    EXPECT_TRUE(Saved(0));
    EXPECT_TRUE(Saved(1));
    // Already 1 at this point: OnCompleted sets the state and closes in the same call, so the wait
    // cannot end between the two.
    EXPECT_EQ(followUps_, 1);
    Frames(30);
    pop_->CloseWindow(); // a second close runs no second follow-up
    EXPECT_EQ(followUps_, 1);
}

TEST_F(DownloadPopTest, WithoutClosingOnSuccessTheButtonConfirmsAndClosesWithTheFollowUpOnce) {
    pop_->Show(Data({RemoteTestEnv::Key(0)}, false));
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    // Success alone is not enough: with the close flag off, the follow-up waits until the player
    // confirms.
    EXPECT_EQ(followUps_, 0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Label(), "common_ok");
    EXPECT_EQ(Mark(), "Ok");
    pop_->OnBottomBtnClick();
    EXPECT_EQ(followUps_, 1);
    // Neither hiding nor a further close changes the success state, so it is followUpDone_ that
    // keeps the count at 1.
    pop_->Hide();
    pop_->CloseWindow();
    EXPECT_EQ(followUps_, 1);
}

TEST_F(DownloadPopTest, AFailureOffersTheRetryWhichThenSucceeds) {
    // The key fails once with status 500, so the second request for it can succeed.
    env_.server().FailWith(RemoteTestEnv::Key(0), 500, 1);
    pop_->Show(Data({RemoteTestEnv::Key(0)}, true));
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadFailed; }));
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Label(), "common_reload");
    EXPECT_EQ(Mark(), "Retry");
    EXPECT_EQ(followUps_, 0);
    // The same button now starts the download again, since a failed state is handled like a ready
    // one.
    pop_->OnBottomBtnClick();
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadGoing);
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    EXPECT_EQ(followUps_, 1);
}

TEST_F(DownloadPopTest, HiddenWhileFetchingItCancelsAndNoLateCallbackReachesItAndReopenedItFetchesTheNewKeys) {
    pop_->Show(Data({RemoteTestEnv::Key(0)}, true));
    env_.server().Hold();
    pop_->OnBottomBtnClick();
    // Waits until a request is open on the server, so that hiding cancels a transfer under way and
    // not one still to begin.
    ASSERT_TRUE(env_.StepUntil([this] { return env_.server().open() > 0; }));
    pop_->Hide();
    EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(0)));
    // Lets the held answer go after the cancel, which is when a late callback would come.
    env_.server().Release();
    Frames(60);
    // Still going: cancelling does not touch the state, and a late completion or failure would
    // have changed it. The next showing resets it.
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadGoing);
    EXPECT_EQ(followUps_, 0);
    EXPECT_FALSE(Saved(0));

    // Shown again for another caller: ready, and the new caller's bundle is the one fetched.
    int other = 0;
    // Has a counter of its own, so a follow-up left over from the first caller would show in
    // followUps_ instead.
    pop_->Show(DownloadUIData(RemoteTestEnv::Key(2), [&other] { ++other; }, true));
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadReady);
    EXPECT_EQ(Label(), "common_download");
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(followUps_, 0);
    EXPECT_TRUE(Saved(2));
    // Key 0 is still not saved, so the second showing did not take up the first caller's list.
    EXPECT_FALSE(Saved(0));
}

TEST_F(DownloadPopTest, AnEmptyListClosesWithItsErrorLine) {
    const testsupport::LogCapture log;
    pop_->Show(Data({}, true));
    pop_->OnBottomBtnClick();
    EXPECT_TRUE(log.Contains("Download Address List is Empty"));
    // The empty list is caught before the state changes, so the popup is still ready and closing
    // it runs no follow-up.
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadReady);
    EXPECT_EQ(followUps_, 0);
    // No parameter at all is the same.
    pop_->Show(UIParam{});
    pop_->OnBottomBtnClick();
    // Two in total, one for each showing, because the log is captured from the start of the test.
    EXPECT_EQ(log.CountContaining("Download Address List is Empty"), 2);
}

// The popup's template as the shipped one lays it out, with a close animation long enough that
// a download can finish while the popup is going away.
nlohmann::json PopupTemplate() {
    using J = nlohmann::json;
    const auto object = [](const char* name, J components, J children = J::array()) {
        return J{{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
    };
    // Takes width and height first, then the position relative to the anchor.
    const auto rect = [](double w, double h, double x, double y) {
        return J{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {w, h}}, {"anchoredPosition", {x, y}}}}};
    };
    // A fade made of two keys: alpha goes from the first value at time 0 to the second at the
    // clip's end.
    const auto alpha = [](double length, double from, double to) {
        J keys = J::array({J{{"time", 0}, {"value", from}}, J{{"time", length}, {"value", to}}});
        J curve = {{"path", ""}, {"type", "CanvasGroup"}, {"property", "alpha"}, {"curve", {{"keys", keys}}}};
        return curve;
    };
    const auto clip = [&alpha](const char* name, double length, double from, double to) {
        J body = {{"name", name}, {"wrapMode", "Once"}, {"length", length}};
        body["curves"] = J::array({alpha(length, from, to)});
        return J{{"name", name}, {"clip", body}};
    };
    const J image = {{"type", "Image"}, {"fields", {{"sprite", "builtin:white"}, {"raycastTarget", true}}}};
    const J button = {{"type", "ButtonCustomized"}};
    J animation = {{"type", "Animation"}};
    // The clips must not start by themselves; opening and closing decide when they play.
    animation["fields"]["playAutomatically"] = false;
    // Opening takes 0.2 seconds. Closing takes 5, which is 300 frames at 60 a second, leaving
    // plenty of room for a late report to arrive before the popup is hidden.
    animation["fields"]["clips"] = J::array({clip("Open", 0.2, 0, 1), clip("Close", 5.0, 1, 0)});
    J popup = {{"type", "DownloadPop"}};
    // References are paths from the popup's root, so they have to match the object names built
    // below. The three icons are left out, which UpdateUI allows by testing each one before use.
    popup["fields"] = {{"m_PrefabName", "DownloadPop"},
                       {"m_Layer", "Middle"},
                       {"m_CloseBtn", "Panel/CloseButton"},
                       {"m_BottomBtn", "Panel/BottomButton"},
                       {"m_LoadProgress", "Panel/Progress"},
                       {"m_TextBind", "Panel/BottomButton/Label"}};
    J label = object("Label", J::array({rect(400, 100, 0, 0), J{{"type", "Text"}},
                                        J{{"type", "LocalizationBind"},
                                          {"fields", {{"TmpUGUI", "Panel/BottomButton/Label"}}}}}));
    J fill = object("Fill", J::array({rect(520, 40, 0, 0),
                                      J{{"type", "Image"}, {"fields", {{"sprite", "builtin:white"}, {"type", "Filled"}}}}}));
    // Sits at the same place as the bottom button, which works because UpdateUI shows only one of
    // the two at a time.
    J progress = object("Progress",
                        J::array({rect(520, 40, 0, -200), image,
                                  J{{"type", "CustomProgress"}, {"fields", {{"progressBar", "Panel/Progress/Fill"}}}}}),
                        J::array({fill}));
    // The close button is 110 wide and centred at (390, 320), so it reaches 445 and 375, just
    // inside the panel's half size of 450 by 380. It also stays well away from the bottom button,
    // so a tap on one cannot hit the other.
    J panel = object("Panel", J::array({rect(900, 760, 0, 0)}),
                     J::array({object("CloseButton", J::array({rect(110, 110, 390, 320), image, button})),
                               object("BottomButton", J::array({rect(520, 150, 0, -200), image, button}),
                                      J::array({label})),
                               progress}));
    return object("DownloadPop",
                  J::array({J{{"type", "RectTransform"}}, J{{"type", "Canvas"}}, J{{"type", "GraphicRaycaster"}},
                            J{{"type", "CanvasGroup"}}, animation, popup}),
                  J::array({panel}));
}

// A plain Bottom screen for the popup to open over.
nlohmann::json BottomTemplate() {
    return {{"name", "HomePage"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "Canvas"}},
              {{"type", "GraphicRaycaster"}},
              {{"type", "UIBase"}, {"fields", {{"m_PrefabName", "HomePage"}, {"m_Layer", "Bottom"}}}}}},
            {"children", {{{"name", "Panel"}, {"components", {{{"type", "RectTransform"}}}}}}}};
}

// Writes both prefabs and the list that names them. Each entry's path is the folder its prefab was
// written to, so the two have to change together.
void WriteScreens(const std::string& folder) {
    testsupport::BundleTestEnv::WriteFile(folder + "/testui/prefabs/DownloadPop.prefab", PopupTemplate().dump(1));
    testsupport::BundleTestEnv::WriteFile(folder + "/testui/prefabs/HomePage.prefab", BottomTemplate().dump(1));
    nlohmann::json config = nlohmann::json::array();
    for (const char* view : {"DownloadPop", "HomePage"})
        config.push_back({{"name", view}, {"path", "testui/prefabs"}, {"isLocal", true}});
    testsupport::BundleTestEnv::WriteFile(folder + "/common/1config/UIConfig.json", config.dump(1));
}

// Opens the popup through the real manager and presses its buttons with simulated taps. This
// covers what the hand-built fixture leaves out: prefab loading, pointer handling, the button's
// click interval and the time the close animation takes.
class DownloadPopThroughTheManagerTest : public ::testing::Test {
protected:
    DownloadPopThroughTheManagerTest() : env_(2, 64, false, &WriteScreens) {
        testsupport::Forget<LocalizationManager>();
        // The size is set before the adapter's state is reset, so nothing worked out for an
        // earlier screen size is kept.
        engine::Screen::SetSize(540, 960);
        engine::Seam<ScreenAdapter::State>::Reset();
        engine::Seam<engine::Input::State>::Reset();
        // The templates name their components by type, so the types have to be registered before a
        // prefab is loaded.
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        FrameworkComponentTypes::Register();
        ShellComponentTypes::Register();
        EXPECT_TRUE(env_.inited());
        // Taps need an event system to reach the buttons. This is the engine's own, which is not
        // limited to frames with input.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ui_ = UIManager::Instance();
        // Initialize is a coroutine, so it needs the frames that follow before the manager is
        // ready to open a screen.
        ui_->StartCoroutine(ui_->Initialize(nullptr));
        Frames(3);
        EXPECT_TRUE(ui_->IsReady());
        ui_->Open(UIView::HomePage);
        Frames(30);
    }
    ~DownloadPopThroughTheManagerTest() override {
        // The shared states changed here are reset on the way out, so the next test does not
        // inherit the screen size or a pressed button.
        testsupport::Forget<LocalizationManager>();
        engine::Seam<engine::Input::State>::Reset();
        engine::Seam<ScreenAdapter::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Lets background work finish before each step, so a number of frames means the same
            // on a slow machine as on a fast one.
            engine::WorkerPool::Shared().WaitIdle();
            env_.env().player().Step(1.0 / 60.0);
        }
    }
    // A tap at the centre of the element, on the overlay canvas the manager draws without a camera.
    void Tap(const engine::Component* part) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (0, 0) and
        // (100, 50) give (50, 25).
        const auto corners = static_cast<engine::RectTransform*>(part->transform())->GetWorldCorners();
        const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        engine::Input::ReportMousePosition({centre.x, centre.y});
        engine::Input::ReportMouseButton(0, true);
        // Press and release each get a frame, so a tap takes two frames and the click comes in the
        // second.
        Frames(1);
        engine::Input::ReportMouseButton(0, false);
        Frames(1);
    }
    // Gives null when the manager holds no such popup, which the test checks before using it.
    DownloadPop* Popup() const { return dynamic_cast<DownloadPop*>(ui_->GetCached(UIView::DownloadPop)); }
    bool Saved(int i) const {
        return std::filesystem::exists(ABPathUtil::GetPersistentAssetBundleSavePath(RemoteTestEnv::Key(i)));
    }

    RemoteTestEnv env_;
    UIManager* ui_ = nullptr;
};

TEST_F(DownloadPopThroughTheManagerTest, ClosedWhileFetchingItCancelsAtOnceAndNothingReachesItWhileItGoesAway) {
    int followUps = 0;
    ui_->Open(UIView::DownloadPop, UIView::None, DownloadUIData(RemoteTestEnv::Key(0), [&followUps] { ++followUps; }, true));
    // Half a second, well past the opening clip of 0.2 seconds, so the popup is fully open when it
    // is tapped.
    Frames(30);
    DownloadPop* pop = Popup();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->State(), UIState::Enabled);
    // Held before the tap, so the download cannot finish before the close button is pressed.
    env_.server().Hold();
    Frames(8); // past the button's first tenth of a second
    Tap(pop->m_BottomBtn.Get());
    ASSERT_EQ(pop->downloadState, DownloadState::DownloadGoing);
    // The request must have reached the server, or the close would have no live transfer to
    // cancel.
    ASSERT_TRUE(env_.StepUntil([this] { return env_.server().open() > 0; }));

    // Capturing starts before the close, so an error logged at any moment of it is counted below.
    const testsupport::LogCapture log;
    Tap(pop->m_CloseBtn.Get());
    // The download is cancelled as the close begins, not once the animation has run.
    EXPECT_EQ(pop->State(), UIState::Disabled);
    // Disabled but still active is the gap this test is about: the popup has begun to close, yet
    // its object is there to receive a callback.
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(0)));
    env_.server().Release();
    // The transfer ends on the server while the popup is still going away (its animation lasts
    // five seconds); whatever the fetch reports then must not reach the popup.
    ASSERT_TRUE(env_.StepUntil([this] { return env_.server().open() == 0; }));
    // Ten more frames give the fetch time to pass on whatever it has to report.
    Frames(10);
    // Shows that the wait above ended within the animation. Had the popup been hidden by then, the
    // test would prove nothing about late reports.
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    // Now lets the animation run out, so the hide at its end, which cancels a second time, is
    // covered as well.
    ASSERT_TRUE(env_.StepUntil([pop] { return !pop->gameObject()->activeSelf(); }));
    Frames(10);
    // A completion or a failure that got through would have moved the state on from here.
    EXPECT_EQ(pop->downloadState, DownloadState::DownloadGoing);
    EXPECT_EQ(followUps, 0);
    EXPECT_FALSE(Saved(0));
    EXPECT_EQ(log.CountContaining("UIBase status error"), 0);
    // Once hidden, the popup must also be gone from the manager's view of what is open.
    EXPECT_FALSE(ui_->CheckUIExist(UIView::DownloadPop));
}

} // namespace
} // namespace game
