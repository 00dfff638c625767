/*
 * Runs the manager against real bundles built from generated templates and checks its rules from
 * outside. SetUp writes one template for each entry of kScreens, packs them, starts Initialize and
 * waits until the mask exists. The screens are JournalScreen copies that write their hooks to one
 * shared journal, so a test opens or closes views, lets frames pass and then compares the journal,
 * the open list, the history, the bundle holds and the mask count. Some entries are broken on
 * purpose, to take a load or a step through its failure paths.
 */
#include "game/shell/ui/UIManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/testing/ShellBundleScene.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

// What every test screen did, in order ("WillShow:SettingPop").
std::vector<std::string>& Journal() {
    // One list for the whole process, since the screens are made by the engine and cannot be
    // handed a journal. SetUp empties it, and tests clear it again to look at a single action.
    static std::vector<std::string> journal;
    return journal;
}

int Count(const std::string& entry) {
    int n = 0;
    // Compares the whole entry, hook and view together, so Count("Enable:HomePage") does not take
    // in other screens or hooks.
    for (const auto& e : Journal()) n += e == entry ? 1 : 0;
    return n;
}

// A screen that writes its hooks to the journal and raises in the hook its template names.
class JournalScreen : public UIBase {
public:
    std::string raiseIn;
    std::string lastParam;

protected:
    void Note(const std::string& hook, const UIParam& param = {}) {
        // The pointer form of any_cast gives null unless the value is exactly a std::string. An
        // empty parameter thus leaves lastParam alone, and tests must pass std::string("a"), not a
        // bare literal.
        if (const auto* text = std::any_cast<std::string>(&param)) lastParam = *text;
        Journal().push_back(hook + ":" + UIViewUtil::Name(Name()));
        // Raised after the entry is written, so the journal also shows the hook that failed.
        if (hook == raiseIn) throw std::runtime_error(hook + " raised");
    }
    void UIAwake(const UIParam& p) override { Note("Awake", p); }
    engine::Routine UIStartAsync() override {
        Note("Start");
        // Makes the start hook span a frame, so the manager really has to wait for it.
        co_await engine::NextFrame{};
    }
    void UIWillShow(const UIParam& p) override { Note("WillShow", p); }
    void UIEnable(const UIParam& p) override { Note("Enable", p); }
    void UIRefresh(const UIParam& p) override { Note("Refresh", p); }
    void OnUICoveredByOtherUI(UIBase*) override { Note("Covered"); }
    void OnCoveredUIWasRemoved(UIBase*) override { Note("Uncovered"); }
    void UIDisabled() override { Note("Disabled"); }
    // Writes directly and not through Note, so destroying a screen can never raise.
    void UIDestroy() override { Journal().push_back("Destroy:" + UIViewUtil::Name(Name())); }
    engine::Routine UIOpenAnim() override {
        Note("OpenAnim");
        // The base animation still runs after the note, which lets the fade tests look at real
        // alpha values.
        co_await UIBase::UIOpenAnim();
    }
    engine::Routine UICloseAnim() override {
        Note("CloseAnim");
        co_await UIBase::UICloseAnim();
    }
};

// The defaults describe a well-formed screen, and a flag changes one part of it. The table below
// fills the fields by position, so a new field belongs at the end.
struct ScreenSpec {
    const char* view;
    const char* layer;
    bool canBack = false;
    bool needCloseCovered = false;
    const char* raiseIn = "";
    bool panel = true;
    bool uiBase = true;
    bool canvas = true;
    bool openClipOnly = false;
};

// Builds the JSON of one prefab: a root with the optional canvas and screen script, a Shadow
// child, and a Panel child unless the entry leaves it out.
nlohmann::json Template(const ScreenSpec& s) {
    nlohmann::json screen = {{"type", "JournalScreen"},
                             {"fields",
                              {{"m_PrefabName", s.view},
                               {"m_Layer", s.layer},
                               {"m_CanBack", s.canBack},
                               {"m_NeedCloseCoveredUI", s.needCloseCovered},
                               {"raiseIn", s.raiseIn}}}};
    nlohmann::json components = nlohmann::json::array({{{"type", "RectTransform"}}});
    if (s.canvas) {
        components.push_back({{"type", "Canvas"}});
        components.push_back({{"type", "GraphicRaycaster"}});
    }
    if (s.uiBase) components.push_back(screen);
    // Gives the screen an Animation with an Open clip and no Close clip, which is the case the
    // fade test needs.
    if (s.openClipOnly) {
        const nlohmann::json clip = {{"name", "Open"}, {"wrapMode", "Once"}, {"length", 0.5}, {"curves", nlohmann::json::array()}};
        components.push_back({{"type", "Animation"},
                              {"fields", {{"playAutomatically", false}, {"clips", {{{"name", "Open"}, {"clip", clip}}}}}}});
    }
    nlohmann::json children = nlohmann::json::array(
        {{{"name", "Shadow"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}});
    if (s.panel)
        children.push_back({{"name", "Panel"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}});
    return {{"name", s.view}, {"components", components}, {"children", children}};
}

// The entries down to RateThanksPop are sound. After them, FreeCoinPop and GoldBoxPop raise in a
// hook, FeedbackPop lacks its panel, PrivacyPolicyPop its script and SpecialExitPop its canvas,
// UserRightsPop sits on a layer without a rectangle, and ThemePop has only its opening clip.
const std::vector<ScreenSpec> kScreens = {
    {"HomePage", "Bottom", true},
    {"ShopPage", "Bottom", true},
    {"ThemePage", "Bottom"},
    {"SettingPop", "Middle"},
    {"LanguagePop", "Middle"},
    {"WinPop", "Middle"},
    {"DownloadPop", "Top", false, true},
    {"RateThanksPop", "Top"},
    {"FreeCoinPop", "Middle", false, false, "WillShow"},
    {"GoldBoxPop", "Middle", false, false, "Awake"},
    {"FeedbackPop", "Middle", false, false, "", false},
    {"PrivacyPolicyPop", "Middle", false, false, "", true, false},
    {"UserRightsPop", "Main"},
    {"ThemePop", "Middle", false, false, "", true, true, true, true},
    {"SpecialExitPop", "Middle", false, false, "", true, true, false},
};

constexpr const char* kBundle = "testui/prefabs";

class UIManagerTest : public testsupport::ShellBundleScene {
protected:
    void SetUp() override {
        ShellBundleScene::SetUp();
        Journal().clear();
        // Registered before a template is loaded, because the templates name the type by this
        // string. The fields of the base come along, so that m_Layer, m_CanBack and the others are
        // read from the JSON.
        auto b = engine::TypeRegistry::Register<JournalScreen>("JournalScreen");
        UIBase::RegisterFields(b);
        b.Field("raiseIn", &JournalScreen::raiseIn);
        nlohmann::json config = nlohmann::json::array();
        for (const ScreenSpec& s : kScreens) {
            WriteJson(std::string(kBundle) + "/" + s.view + ".prefab", Template(s));
            config.push_back({{"name", s.view}, {"path", kBundle}, {"isLocal", true}});
        }
        // A configured view whose template the bundle does not have.
        config.push_back({{"name", "RateEvaluatePop"}, {"path", kBundle}, {"isLocal", true}});
        WriteJson("common/1config/UIConfig.json", config);
        BuildBundles();
        mgr_ = UIManager::Instance();
        mgr_->StartCoroutine(mgr_->Initialize(UICamera()));
        // Initialize waits twice before it builds the root, and IsReady turns true with the mask
        // made there.
        Frames(3);
        ASSERT_TRUE(mgr_->IsReady());
    }

    // Enough frames for any load, animation and queue to finish.
    void Settle() { Frames(40); }
    UIBase* Screen(UIView v) const { return mgr_->GetCached(v); }
    // A view without a loaded screen reads as Released, so a test can compare states without
    // checking for null first.
    UIState StateOf(UIView v) const { return Screen(v) != nullptr ? Screen(v)->State() : UIState::Released; }
    std::vector<UIView> Active() const {
        std::vector<UIView> out;
        // A dead entry shows up as None, which makes the comparison fail instead of hiding it.
        for (const auto& ui : mgr_->ActiveUI()) out.push_back(ui ? ui->Name() : UIView::None);
        return out;
    }
    std::vector<UIView> History() const {
        std::vector<UIView> out;
        for (const auto& ui : mgr_->Histories()) out.push_back(ui ? ui->Name() : UIView::None);
        return out;
    }
    // Screen objects of the view that are alive (at most one may exist).
    int Copies(UIView v) const {
        int n = 0;
        // Inactive objects have to be counted as well, since a preloaded or closed screen is alive
        // but switched off.
        for (UIBase* ui : engine::FindObjectsOfType<UIBase>(true)) n += ui->Name() == v ? 1 : 0;
        return n;
    }
    void OpenAndSettle(UIView v, UIParam p = {}) {
        mgr_->Open(v, UIView::None, std::move(p));
        Settle();
    }

    // The camera the manager is started with; none draws the UI as an overlay.
    virtual engine::Camera* UICamera() { return nullptr; }

    UIManager* mgr_ = nullptr;
};

// Child order is drawing order, so the names are compared by index. Main and Tip are values of
// UILayer for which no object is built.
TEST_F(UIManagerTest, TheRootHasItsLayersInDrawingOrderAndTheMaskOnTop) {
    engine::Transform* root = mgr_->transform();
    ASSERT_EQ(root->childCount(), 5);
    const char* names[] = {"Bg", "Bottom", "Middle", "Top", "Mask"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(root->GetChild(i)->gameObject()->name(), names[i]);
    EXPECT_EQ(mgr_->GetLayerRootTrans(UILayer::Main), nullptr);
    EXPECT_EQ(mgr_->GetLayerRootTrans(UILayer::Tip), nullptr);
    EXPECT_EQ(mgr_->GetLayerRootTrans(UILayer::Top)->gameObject()->name(), "Top");
    auto* maskCanvas = mgr_->Mask()->gameObject()->GetComponent<engine::Canvas>();
    EXPECT_TRUE(maskCanvas->overrideSorting());
    EXPECT_EQ(maskCanvas->sortingOrder(), 600);
    EXPECT_FALSE(mgr_->IsBlock());
}

// Follows one opening from the call to the enabled screen, with the load, the start hook and the
// animation between them.
TEST_F(UIManagerTest, OpeningRunsTheHooksInOrderUnderTheMaskAndPutsTheScreenOnItsLayer) {
    mgr_->Open(UIView::HomePage, UIView::None, std::string("first"));
    // No frame has passed yet: the load's own mask request is already in place when Open returns.
    EXPECT_TRUE(mgr_->IsBlock());
    Settle();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:HomePage", "Start:HomePage", "WillShow:HomePage",
                                                   "OpenAnim:HomePage", "Enable:HomePage"}));
    UIBase* home = Screen(UIView::HomePage);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->State(), UIState::Enabled);
    EXPECT_EQ(home->transform()->parent(), mgr_->GetLayerRootTrans(UILayer::Bottom));
    EXPECT_EQ(home->gameObject()->name(), "HomePage");
    EXPECT_EQ(static_cast<JournalScreen*>(home)->lastParam, "first");
    EXPECT_FLOAT_EQ(home->CanvasGrp()->alpha(), 1.0f);
    EXPECT_TRUE(home->raycaster()->enabled());
    EXPECT_EQ(mgr_->CurrentUI(), home);
    EXPECT_TRUE(mgr_->CheckUIExist(UIView::HomePage));
    EXPECT_FALSE(mgr_->IsBlock());
    // Zero shows that the requests of the call, the load and the step were all given back, which a
    // hidden mask alone would show less directly.
    EXPECT_EQ(mgr_->Mask()->Count(), 0);
    EXPECT_EQ(Holds(kBundle), 1);
}

// HomePage is a Bottom screen that can be gone back to, SettingPop is a popup. Both leave the open
// list, but only the first enters the history.
TEST_F(UIManagerTest, ABottomScreenReplacesEverythingAndRemembersOnlyTheBottomOne) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    EXPECT_EQ(StateOf(UIView::HomePage), UIState::Covered);
    Journal().clear();
    OpenAndSettle(UIView::ThemePage);
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::ThemePage});
    EXPECT_EQ(History(), std::vector<UIView>{UIView::HomePage});
    // The replaced screens closed without their animations.
    EXPECT_EQ(Count("CloseAnim:HomePage"), 0);
    EXPECT_EQ(Count("CloseAnim:SettingPop"), 0);
    EXPECT_EQ(Count("Disabled:SettingPop"), 1);
    Journal().clear();
    mgr_->Close(UIView::ThemePage);
    Settle();
    EXPECT_EQ(Count("CloseAnim:ThemePage"), 1);
    EXPECT_EQ(Count("OpenAnim:HomePage"), 1);
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::HomePage});
    // Going back takes the entry off the history, so HomePage is open and no longer remembered.
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Disabled);
    EXPECT_EQ(mgr_->CurrentUI(), Screen(UIView::HomePage));
}

// Goes through the popup rules in turn: LanguagePop replaces SettingPop, then DownloadPop only
// covers LanguagePop, and closing it brings LanguagePop back.
TEST_F(UIManagerTest, MiddleReplacesMiddleTopCoversAndClosingTopUncoversWithoutAnimation) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    OpenAndSettle(UIView::LanguagePop);
    EXPECT_EQ(Active(), (std::vector<UIView>{UIView::HomePage, UIView::LanguagePop}));
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Disabled);
    OpenAndSettle(UIView::DownloadPop);
    EXPECT_EQ(StateOf(UIView::LanguagePop), UIState::Covered);
    // The Top screen closes what it covers from view.
    EXPECT_FLOAT_EQ(Screen(UIView::LanguagePop)->CanvasGrp()->alpha(), 0.0f);
    // DownloadPop has needCloseCovered set, so the covered screen is made invisible and takes no
    // taps, yet it stays in the open list.
    EXPECT_FALSE(Screen(UIView::LanguagePop)->raycaster()->enabled());
    Journal().clear();
    mgr_->Close(UIView::DownloadPop);
    Settle();
    EXPECT_EQ(StateOf(UIView::LanguagePop), UIState::Enabled);
    EXPECT_EQ(Count("Uncovered:LanguagePop"), 1);
    // An uncovered screen was never closed, so it reappears at full alpha without playing its
    // opening again.
    EXPECT_EQ(Count("OpenAnim:LanguagePop"), 0);
    EXPECT_FLOAT_EQ(Screen(UIView::LanguagePop)->CanvasGrp()->alpha(), 1.0f);
    EXPECT_EQ(mgr_->CurrentUI(), Screen(UIView::LanguagePop));
}

TEST_F(UIManagerTest, AMiddleScreenOverATopOneClosesEverythingAboveTheLastBottomScreen) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    OpenAndSettle(UIView::RateThanksPop);
    OpenAndSettle(UIView::DownloadPop);
    // Four entries show that the second Top screen neither replaced the first one nor the popup
    // under them.
    EXPECT_EQ(Active().size(), 4u);
    OpenAndSettle(UIView::WinPop);
    EXPECT_EQ(Active(), (std::vector<UIView>{UIView::HomePage, UIView::WinPop}));
    for (UIView v : {UIView::SettingPop, UIView::RateThanksPop, UIView::DownloadPop})
        EXPECT_EQ(StateOf(v), UIState::Disabled) << UIViewUtil::Name(v);
}

// The first Open leaves an empty cache entry while it loads. The second finds that entry, logs and
// returns, so there is one copy and one opening.
TEST_F(UIManagerTest, ASecondOpenWhileTheViewLoadsIsDroppedWithItsLine) {
    testsupport::LogCapture log;
    mgr_->Open(UIView::HomePage);
    mgr_->Open(UIView::HomePage);
    Settle();
    EXPECT_EQ(log.CountContaining("[UIModule]: HomePage is in cache but value is null"), 1);
    EXPECT_EQ(Count("Enable:HomePage"), 1);
    EXPECT_EQ(Copies(UIView::HomePage), 1);
}

TEST_F(UIManagerTest, OpeningAnOpenScreenRefreshesItWithTheNewParameter) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop, std::string("a"));
    Journal().clear();
    OpenAndSettle(UIView::SettingPop, std::string("b"));
    // The refresh hook alone may run. A WillShow or an OpenAnim here would mean the screen had
    // been opened a second time.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Refresh:SettingPop"});
    EXPECT_EQ(static_cast<JournalScreen*>(Screen(UIView::SettingPop))->lastParam, "b");
    EXPECT_EQ(Active(), (std::vector<UIView>{UIView::HomePage, UIView::SettingPop}));
}

// Three refusals on three paths: the last open screen, a null pointer, and a view that is
// configured but was never loaded.
TEST_F(UIManagerTest, TheLastScreenCannotBeClosedAndRefusalsRestoreTheMask) {
    OpenAndSettle(UIView::HomePage);
    testsupport::LogCapture log;
    mgr_->Close(UIView::HomePage);
    mgr_->Close(static_cast<UIBase*>(nullptr));
    mgr_->Close(UIView::ShopPage);
    Settle();
    EXPECT_EQ(log.CountContaining("[UIModule]: Can not close the last Bottom UI."), 1);
    EXPECT_EQ(log.CountContaining("[UIModule]: Can not close a null UI."), 1);
    EXPECT_EQ(log.CountContaining("Cannot close a UI named: ShopPage that has not been loaded yet"), 1);
    EXPECT_EQ(StateOf(UIView::HomePage), UIState::Enabled);
    // The early returns of Close must give back the mask request taken at its start; a count above
    // zero would block taps for good.
    EXPECT_EQ(mgr_->Mask()->Count(), 0);
}

TEST_F(UIManagerTest, AReleasedScreenGivesItsBundleBackAndLoadsAgain) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    // Both screens come from the same bundle, and each loaded screen has a hold of its own.
    EXPECT_EQ(Holds(kBundle), 2);
    UIBase* first = Screen(UIView::SettingPop);
    mgr_->CloseWithReleaseUI(UIView::SettingPop);
    Settle();
    EXPECT_FALSE(mgr_->IsCached(UIView::SettingPop));
    EXPECT_EQ(Holds(kBundle), 1);
    EXPECT_EQ(Count("Destroy:SettingPop"), 1);
    OpenAndSettle(UIView::SettingPop);
    // The journal was not cleared, so the count covers both copies. Two means the view was loaded
    // and set up afresh after the release.
    EXPECT_EQ(Count("Awake:SettingPop"), 2);
    EXPECT_NE(Screen(UIView::SettingPop), nullptr);
    EXPECT_EQ(Copies(UIView::SettingPop), 1);
    (void)first;
}

TEST_F(UIManagerTest, APreloadRacingAnOpenKeepsOneScreenAndOneHold) {
    // Both loads start in the same frame; whichever ends second gives its copy back.
    bool preloaded = false;
    // Preload writes no cache entry while it loads, so the Open on the next line does not see it
    // and starts a second load of the same view.
    mgr_->Preload({UIView::HomePage}, engine::Action<>([&] { preloaded = true; }));
    mgr_->Open(UIView::HomePage);
    Settle();
    EXPECT_TRUE(preloaded);
    EXPECT_EQ(Copies(UIView::HomePage), 1);
    // The copy that lost was destroyed and returned its hold; two holds would keep the bundle
    // loaded after the screen is released.
    EXPECT_EQ(Holds(kBundle), 1);
    EXPECT_EQ(StateOf(UIView::HomePage), UIState::Enabled);
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::HomePage});
}

TEST_F(UIManagerTest, PreloadingLoadsEachViewOnceAndAnEmptyListCompletesAtOnce) {
    int completed = 0;
    mgr_->Preload({}, engine::Action<>([&] { ++completed; }));
    // Completed inside the call, before a single frame has run.
    EXPECT_EQ(completed, 1);
    // Three names but two views, so the completion must wait for two loads and fire once.
    mgr_->Preload({UIView::SettingPop, UIView::SettingPop, UIView::WinPop}, engine::Action<>([&] { ++completed; }));
    Settle();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Count("Awake:SettingPop"), 1);
    EXPECT_EQ(Copies(UIView::SettingPop), 1);
    EXPECT_EQ(Holds(kBundle), 2);
    // Put away: not shown, and the first opening skips the start hook.
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Disabled);
    EXPECT_FALSE(Screen(UIView::SettingPop)->gameObject()->activeSelf());
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    EXPECT_EQ(Count("Start:SettingPop"), 0);
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Enabled);
}

// Every case breaks off at another point of the load, and the same checks have to hold after each
// of them.
TEST_F(UIManagerTest, AFailedLoadDestroysItsCopyGivesTheHoldBackAndCanBeAskedAgain) {
    struct Case {
        UIView view;
        const char* line;
    };
    // The views fail in turn by a missing panel, a missing script, a layer without a rectangle, a
    // raising Awake, an absent configuration entry and an absent template.
    const Case cases[] = {
        {UIView::FeedbackPop, "UI:FeedbackPop structure is wrong; Root/Panel is missing."},
        {UIView::PrivacyPolicyPop, "The bound UIBase script was not found on ui: PrivacyPolicyPop "},
        {UIView::UserRightsPop, "UI:UserRightsPop is on the layer Main"},
        {UIView::GoldBoxPop, "UI:GoldBoxPop failed to initialise: Awake raised"},
        {UIView::NotificationPop, "Can not load ui config named: NotificationPop"},
        {UIView::RateEvaluatePop, "[UIManager] Can not load RateEvaluatePop."},
    };
    // HomePage stays open through the loop, which is why one hold, not zero, is the expected count
    // after each failure.
    OpenAndSettle(UIView::HomePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(UIViewUtil::Name(c.view));
        testsupport::LogCapture log;
        mgr_->Open(c.view);
        Settle();
        EXPECT_EQ(log.CountContaining(c.line), 1);
        // Written by Open's callback when it gets null, so it also shows that the callback ran
        // once for the failed load.
        EXPECT_EQ(log.CountContaining("OpenUI " + UIViewUtil::Name(c.view) + " is null."), 1);
        EXPECT_FALSE(mgr_->IsCached(c.view));
        EXPECT_EQ(Copies(c.view), 0);
        EXPECT_EQ(Holds(kBundle), 1);
        EXPECT_EQ(mgr_->Mask()->Count(), 0);
        // Asked again, it is loaded again rather than taken for a load in progress.
        log.Clear();
        // A placeholder left behind by the first failure would make this call stop with the cache
        // message.
        mgr_->Open(c.view);
        Settle();
        EXPECT_EQ(log.CountContaining("is in cache but value is null"), 0);
    }
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::HomePage});
}

TEST_F(UIManagerTest, ClosingAScreenThatIsNotOpenIsRefusedWithItsState) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    mgr_->Close(UIView::SettingPop);
    Settle();
    // A second open screen is needed here. With HomePage alone, Close would refuse because it is
    // the last one and would not get as far as the state check.
    OpenAndSettle(UIView::LanguagePop);
    ASSERT_EQ(StateOf(UIView::SettingPop), UIState::Disabled);
    testsupport::LogCapture log;
    Journal().clear();
    // The closed screen is still cached, so it is found by its view and turned down by its state.
    mgr_->Close(UIView::SettingPop);
    Settle();
    EXPECT_EQ(log.CountContaining("[UIModule]: UIBase status error: Disabled."), 1);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Active(), (std::vector<UIView>{UIView::HomePage, UIView::LanguagePop}));
    EXPECT_EQ(mgr_->Mask()->Count(), 0);
}

TEST_F(UIManagerTest, APreloadThatCannotLoadAViewSaysSoAndStillCompletes) {
    OpenAndSettle(UIView::HomePage);
    testsupport::LogCapture log;
    int completed = 0;
    // The first view has no script and fails. It is counted all the same, so the completion comes
    // once and SettingPop is still put away ready for use.
    mgr_->Preload({UIView::PrivacyPolicyPop, UIView::SettingPop}, engine::Action<>([&completed] { ++completed; }));
    Settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.CountContaining("Error in UIManager Preload PrivacyPolicyPop ui is null"), 1);
    EXPECT_FALSE(mgr_->IsCached(UIView::PrivacyPolicyPop));
    EXPECT_TRUE(mgr_->IsCached(UIView::SettingPop));
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Disabled);
}

// Started with the UI camera, as the launcher starts it.
class UIManagerCameraTest : public UIManagerTest {
protected:
    // SetUp calls this after the fixture is constructed, so this override is the one used. The
    // camera starts as a perspective one, so that the test sees the manager change it.
    engine::Camera* UICamera() override {
        engine::GameObject* go = engine::GameObject::Create("UICamera");
        camera_ = go->AddComponent<engine::Camera>();
        camera_->SetOrthographic(false);
        return camera_;
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(UIManagerCameraTest, TheUICameraIsOrthographicAtTheAdaptersSizeSeesNoHiddenLayerAndDrawsTheRoot) {
    ASSERT_NE(camera_, nullptr);
    EXPECT_TRUE(camera_->orthographic());
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), ScreenAdapter::Instance().CameraOrthographicSize);
    const int32_t hidden = engine::LayerMask::GetMask({"Hide"});
    ASSERT_NE(hidden, 0);
    EXPECT_EQ(camera_->cullingMask() & hidden, 0);
    // The two checks together show that nothing but the Hide bit was cleared. With a hidden mask
    // of 8, -1 becomes -9; -9 & 8 is 0 and -9 | 8 is -1 again.
    EXPECT_EQ(camera_->cullingMask() | hidden, -1);
    const auto* canvas = mgr_->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), camera_);
}

TEST_F(UIManagerTest, ASecondQueuedCloseOfTheSameScreenIsSkipped) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::SettingPop);
    // Preloaded, so that the Open below queues its step at once instead of starting a load.
    mgr_->Preload({UIView::RateThanksPop});
    Settle();
    // The Top screen's opening keeps the queue busy, so both closes wait behind it.
    mgr_->Open(UIView::RateThanksPop);
    mgr_->Close(UIView::SettingPop);
    mgr_->Close(UIView::SettingPop);
    // One opening and two closes. Both closes were accepted because SettingPop was still open when
    // they were asked for.
    EXPECT_EQ(mgr_->PendingSteps(), 3u);
    testsupport::LogCapture log;
    Settle();
    // When the second close has its turn, the screen is no longer in the open list, so the step
    // ends without running its hooks again.
    EXPECT_EQ(log.CountContaining("The UI SettingPop is not open any more; its close is skipped."), 1);
    EXPECT_EQ(Count("Disabled:SettingPop"), 1);
    EXPECT_EQ(Count("CloseAnim:SettingPop"), 1);
    EXPECT_EQ(Active(), (std::vector<UIView>{UIView::HomePage, UIView::RateThanksPop}));
    EXPECT_EQ(mgr_->PendingSteps(), 0u);
    EXPECT_EQ(mgr_->Mask()->Count(), 0);
}

TEST_F(UIManagerTest, UnloadingARememberedScreenDropsItFromTheHistoryAndAnOpenOneIsRefused) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::ShopPage);
    OpenAndSettle(UIView::ThemePage);
    EXPECT_EQ(History(), (std::vector<UIView>{UIView::HomePage, UIView::ShopPage}));
    testsupport::LogCapture log;
    // One call holds both cases: ShopPage is remembered but closed and goes, ThemePage is open and
    // stays. The work is done within the call, so the history is compared before a frame runs.
    mgr_->Unload({UIView::ShopPage, UIView::ThemePage});
    EXPECT_EQ(log.CountContaining("Can not unload the UI ThemePage while it is open."), 1);
    EXPECT_EQ(History(), std::vector<UIView>{UIView::HomePage});
    EXPECT_FALSE(mgr_->IsCached(UIView::ShopPage));
    Settle();
    EXPECT_EQ(Copies(UIView::ShopPage), 0);
    // Closing goes back past the unloaded screen to the one before it.
    mgr_->Close(UIView::ThemePage);
    Settle();
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::HomePage});
    EXPECT_EQ(StateOf(UIView::HomePage), UIState::Enabled);
}

TEST_F(UIManagerTest, OpeningARememberedBottomScreenTakesItOffTheHistory) {
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::ShopPage);
    EXPECT_EQ(History(), std::vector<UIView>{UIView::HomePage});
    OpenAndSettle(UIView::HomePage);
    // Opening HomePage first remembers ShopPage, giving HomePage and ShopPage, and then drops
    // HomePage itself. Otherwise going back could lead to the screen one is already on.
    EXPECT_EQ(History(), std::vector<UIView>{UIView::ShopPage});
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::HomePage});
}

TEST_F(UIManagerTest, WithNoCurrentScreenNothingIsCoveredOrReplaced) {
    // The first screen of all is a popup: there is nothing under it to cover.
    OpenAndSettle(UIView::SettingPop);
    EXPECT_EQ(Active(), std::vector<UIView>{UIView::SettingPop});
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Enabled);
    // Going back reopens a remembered screen above a popup; closing that one leaves a current
    // screen that is no longer open, and the next popup must not cover it.
    OpenAndSettle(UIView::HomePage);
    OpenAndSettle(UIView::ShopPage);
    OpenAndSettle(UIView::LanguagePop);
    // ShopPage closes from under LanguagePop, and the remembered HomePage is added at the end of
    // the list, above the popup.
    mgr_->Close(UIView::ShopPage);
    Settle();
    EXPECT_EQ(Active(), (std::vector<UIView>{UIView::LanguagePop, UIView::HomePage}));
    // The history is empty now and LanguagePop is still listed, so the manager's current screen
    // remains the closed HomePage. That is the state the next opening has to cope with.
    mgr_->Close(UIView::HomePage);
    Settle();
    EXPECT_EQ(StateOf(UIView::HomePage), UIState::Disabled);
    OpenAndSettle(UIView::WinPop);
    EXPECT_EQ(StateOf(UIView::HomePage), UIState::Disabled);
    // Covering a disabled screen would change its state, and a later close or going back would
    // then misjudge it.
    EXPECT_EQ(Count("Covered:HomePage"), 0);
    EXPECT_EQ(StateOf(UIView::WinPop), UIState::Enabled);
}

TEST_F(UIManagerTest, AStepWhoseHookRaisesGivesItsMaskBackAndTheQueueGoesOn) {
    OpenAndSettle(UIView::HomePage);
    testsupport::LogCapture log;
    // FreeCoinPop raises in its WillShow hook. SettingPop is asked for right behind it and must
    // open in spite of that.
    mgr_->Open(UIView::FreeCoinPop);
    mgr_->Open(UIView::SettingPop);
    Settle();
    EXPECT_GE(log.CountContaining("WillShow raised"), 1);
    EXPECT_EQ(log.CountContaining("A UI step ended with an error; the queue goes on."), 1);
    EXPECT_EQ(StateOf(UIView::SettingPop), UIState::Enabled);
    // An empty queue shows that the failed step was popped like any other and did not stay at the
    // front.
    EXPECT_EQ(mgr_->PendingSteps(), 0u);
    EXPECT_EQ(mgr_->Mask()->Count(), 0);
    Frame();
    EXPECT_FALSE(mgr_->Mask()->raycaster()->enabled());
}

TEST_F(UIManagerTest, AScreenWithoutItsCloseClipFadesBothWaysWithOneErrorLine) {
    OpenAndSettle(UIView::HomePage);
    testsupport::LogCapture log;
    mgr_->Open(UIView::ThemePop);
    Settle();
    EXPECT_EQ(log.CountContaining("[UIModule]: Can not find close animation clip named: Close"), 1);
    // The log line above is the only error allowed: using the fade in place of the clip must not
    // report anything more.
    EXPECT_EQ(log.Errors(), 1);
    UIBase* pop = Screen(UIView::ThemePop);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->hasBindAnim());
    EXPECT_FALSE(pop->Ani()->isPlaying());
    EXPECT_FLOAT_EQ(pop->CanvasGrp()->alpha(), 1.0f);
    mgr_->Close(UIView::ThemePop);
    // Half-way through the 0.2 s fade the panel is partly seen.
    Frames(7);
    EXPECT_GT(pop->CanvasGrp()->alpha(), 0.0f);
    EXPECT_LT(pop->CanvasGrp()->alpha(), 1.0f);
    // Neither way may play the Open clip the screen does have; the alpha alone moves.
    EXPECT_FALSE(pop->Ani()->isPlaying());
    Settle();
    EXPECT_FLOAT_EQ(pop->CanvasGrp()->alpha(), 0.0f);
}

TEST_F(UIManagerTest, APanelFadesInItsOwnCanvasGroupWhileTheShadowKeepsItsAlpha) {
    OpenAndSettle(UIView::HomePage);
    mgr_->Open(UIView::SettingPop);
    // Stops in the middle of the opening, while the panel is not yet at full alpha and the shadow
    // already has its own.
    Frames(4);
    UIBase* pop = Screen(UIView::SettingPop);
    ASSERT_NE(pop, nullptr);
    // The group sits on the panel object and not on the root, which is what keeps the shadow out
    // of the fade.
    EXPECT_EQ(pop->CanvasGrp()->gameObject(), pop->PanelRectTrans()->gameObject());
    ASSERT_NE(pop->ShadowImg(), nullptr);
    EXPECT_FLOAT_EQ(pop->ShadowImg()->color().a, 0.7f);
    EXPECT_LT(pop->CanvasGrp()->alpha(), 1.0f);
}

// Unlike a missing panel, a missing canvas does not fail the load: the line is logged, a canvas is
// added, and the screen opens as usual.
TEST_F(UIManagerTest, ATemplateWithoutACanvasGetsOneThatBecomesTheScreensCanvas) {
    OpenAndSettle(UIView::HomePage);
    testsupport::LogCapture log;
    OpenAndSettle(UIView::SpecialExitPop);
    EXPECT_EQ(log.CountContaining("UI:SpecialExitPop structure is wrong; Root.Canvas component is missing."), 1);
    UIBase* pop = Screen(UIView::SpecialExitPop);
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->Canvas(), nullptr);
    EXPECT_EQ(pop->Canvas(), pop->gameObject()->GetComponent<engine::Canvas>());
    EXPECT_EQ(pop->BaseCanvasOrder(), 0);
    EXPECT_NE(pop->raycaster(), nullptr);
    EXPECT_EQ(pop->State(), UIState::Enabled);
}

TEST_F(UIManagerTest, TheBackHomeBlockTakesTheLongerTimeAndRunsDown) {
    mgr_->SetBackHomeBlockTime(0.5f);
    // Must not shorten the block. The 40 frames below outlast 0.5 s, so 20 of them come to about
    // 0.25 s or more, and a block cut to 0.2 s would be over at the first check.
    mgr_->SetBackHomeBlockTime(0.2f);
    EXPECT_TRUE(mgr_->CheckIsBackHomeBlock());
    Frames(20);
    EXPECT_TRUE(mgr_->CheckIsBackHomeBlock());
    Frames(20);
    EXPECT_FALSE(mgr_->CheckIsBackHomeBlock());
}

} // namespace
} // namespace game
