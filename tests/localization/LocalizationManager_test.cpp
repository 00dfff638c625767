#include "game/framework/localization/LocalizationManager.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/ILocalizationHandle.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/testing/Forget.h"
#include "tools/bundler/BundleBuilder.h"

namespace game {
namespace {

using T = LocalizationType;

// Gives each test its own preferences, player and bundles. The manager and the event hub live
// outside the fixture, so they are cleared on both sides of a test.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
    }
    void TearDown() override {
        testsupport::Forget<LocalizationManager>();
        // Handlers registered by a test may capture its local variables by reference, so none may
        // stay in the hub once the test is over.
        engine::Seam<AppEventHub::State>::Reset();
    }
    // A new run: the manager made again and started on a device set to `system`.
    LocalizationManager& Start(SystemLanguage system) {
        // Only the manager is dropped. Stored preferences and the hub's handlers stay, which is
        // what lets a second Start see the choice made after the first.
        testsupport::Forget<LocalizationManager>();
        LocalizationManager& mgr = LocalizationManager::Instance();
        // Has to come before Initialize, which chooses the language from it when nothing else
        // decides.
        mgr.SetSystemLanguage(system);
        mgr.Initialize();
        return mgr;
    }
    // A label as a template makes it: its fields are set before the binder wakes.
    static LocalizationBind* MakeLabel(const std::string& key, bool format, std::vector<std::string> values,
                                       bool stayFont = true, engine::GameObject* parent = nullptr) {
        engine::GameObject* go =
            engine::UIObjects::Create("Label " + key, parent ? parent->transform() : nullptr);
        // The object is inactive while it is put together, so the binder wakes at the last
        // SetActive with its key, values and target in place. The object owns both components, and
        // the returned pointer ends with it.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        auto* bind = go->AddComponent<LocalizationBind>();
        bind->LocalizationKey = key;
        bind->IsNeedFormat = format;
        bind->FormatValues = std::move(values);
        bind->IsStayFont = stayFont;
        bind->TmpUGUI = text;
        go->SetActive(true);
        return bind;
    }
    engine::PrefsTestFolder store;
    engine::Player player;
    testsupport::LocalizationTestBundles bundles;
};

// Records the last language it was told and how often it was told. The tests read both to see
// whether the manager called it.
class ScreenHandle : public ILocalizationHandle {
public:
    explicit ScreenHandle(engine::GameObject* go) : go_(go) {}
    engine::GameObject* GameObj() const override { return go_.Get(); }
    LocalizationType Localization() const override { return shown; }
    void OnLocalizationUpdated(LocalizationManager& InMgr) override {
        shown = InMgr.Localization();
        ++updates;
    }
    // None makes registration call the handle at once. A handle that already shows the current
    // language is registered without a call.
    LocalizationType shown = LocalizationType::None;
    int updates = 0;

private:
    // Held through a Ref because a test destroys the object while the handle is still registered.
    engine::Ref<engine::GameObject> go_;
};

// Catalan has no table of its own here and gives English. The second start can follow the new
// system language because the first stored nothing, as the last check confirms.
TEST_F(LocalizationManagerTest, FirstStartFollowsTheSystemLanguage) {
    EXPECT_EQ(Start(SystemLanguage::Catalan).Localization(), T::en);
    EXPECT_EQ(LocalizationManager::Instance().GetText("setting_title"), "Settings");
    EXPECT_EQ(Start(SystemLanguage::ChineseSimplified).Localization(), T::zh_cn);
    EXPECT_EQ(LocalizationManager::Instance().GetText("setting_title"), "设置");
    EXPECT_EQ(LocalizationManager::Instance().GetText("9"), "日本語");
    EXPECT_FALSE(PrefsUtil::HasKey(LocalizationManager::LOCALIZATION_TYPE_KEY_S));
}

TEST_F(LocalizationManagerTest, TheStoredChoiceSurvivesARestartWhateverTheSystemSays) {
    Start(SystemLanguage::German).ChangeLocalization(T::fil);
    // The rest of the test depends on the choice having been written out, so a failed save stops
    // it here.
    ASSERT_TRUE(PrefsUtil::Save());
    engine::PrefsTestFolder::Restart();
    LocalizationManager& mgr = Start(SystemLanguage::Japanese);
    EXPECT_EQ(mgr.Localization(), T::fil);
    EXPECT_EQ(mgr.GetText("common_close"), "Isara");
}

// Each bad number is tried in a run of its own, with Korean as the system language to show where
// the fallback leads.
TEST_F(LocalizationManagerTest, AStoredValueOutsideTheTableGivesTheSystemLanguageWithOneWarning) {
    for (const int32_t bad : {0, 33, -4, 1000}) {
        PrefsUtil::SetInt(LocalizationManager::LOCALIZATION_TYPE_KEY_S, bad);
        // A new capture for each value keeps the counts of one run out of the next.
        testsupport::LogCapture log;
        EXPECT_EQ(Start(SystemLanguage::Korean).Localization(), T::ko) << bad;
        // Error lines are taken out of the count, so exactly one plain warning is left.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) - log.Errors(), 1) << bad;
        EXPECT_TRUE(log.Contains("[LocalizationModule]: Stored language " + std::to_string(bad))) << bad;
    }
    // A stored text that is no number at all reads as English.
    PrefsUtil::SetString(LocalizationManager::LOCALIZATION_TYPE_KEY_S, "fr");
    // The system is Korean here too, so English shows that unreadable text takes another path than
    // a number outside the table.
    EXPECT_EQ(Start(SystemLanguage::Korean).Localization(), T::en);
}

// The order of precedence is run language, stored choice, system language. With es stored and a
// German system, "th" wins for this run and the stored value is still es afterwards.
TEST_F(LocalizationManagerTest, TheRunLanguageComesFirstAndIsNotStored) {
    Start(SystemLanguage::German).ChangeLocalization(T::es);
    testsupport::Forget<LocalizationManager>();
    LocalizationManager& mgr = LocalizationManager::Instance();
    mgr.SetSystemLanguage(SystemLanguage::German);
    EXPECT_TRUE(mgr.SetRunLanguage("th"));
    mgr.Initialize();
    EXPECT_EQ(mgr.Localization(), T::th);
    // The default 0 is not a valid language, so a missing entry could not pass for es.
    EXPECT_EQ(PrefsUtil::GetInt(LocalizationManager::LOCALIZATION_TYPE_KEY_S, 0),
              static_cast<int32_t>(T::es));
    // A full locale name is accepted too: region and encoding are disregarded and "pt" is left.
    // After Initialize the switch takes effect at once.
    EXPECT_TRUE(mgr.SetRunLanguage("pt_BR.UTF-8"));
    EXPECT_EQ(mgr.CurrLocalizationType(), T::pt);
    testsupport::LogCapture log;
    // A refused code returns false and leaves the current language as it was.
    EXPECT_FALSE(mgr.SetRunLanguage("xx"));
    EXPECT_EQ(mgr.CurrLocalizationType(), T::pt);
    EXPECT_TRUE(log.Contains("Unknown language code: xx"));
}

TEST_F(LocalizationManagerTest, AnUnknownKeyComesBackAsItselfWithAnErrorLine) {
    LocalizationManager& mgr = Start(SystemLanguage::French);
    testsupport::LogCapture log;
    EXPECT_EQ(mgr.GetText("no_such_key"), "no_such_key");
    EXPECT_TRUE(log.Contains("[LocalizationModule]: TextConfig Key is not exist: no_such_key"));
}

// With no table loaded the lookup still returns a usable string, at the cost of one error line.
TEST_F(LocalizationManagerTest, BeforeInitializeEveryKeyComesBackAsItself) {
    testsupport::LogCapture log;
    EXPECT_EQ(LocalizationManager::Instance().GetText("common_ok"), "common_ok");
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(LocalizationManagerTest, ChangingTellsLiveHandlesStoresAndRaisesTheEvent) {
    LocalizationManager& mgr = Start(SystemLanguage::English);
    engine::GameObject* screenGo = engine::GameObject::Create("Screen");
    ScreenHandle screen(screenGo);
    mgr.RegisterHandle(&screen);
    EXPECT_EQ(screen.shown, T::en); // told at once: it had shown no language yet
    engine::GameObject* goneGo = engine::GameObject::Create("Gone");
    // Told once on registration, so its count is 1 before its object is destroyed.
    ScreenHandle gone(goneGo);
    mgr.RegisterHandle(&gone);
    // The handle stays registered after its object is gone; the next change has to pass over it
    // without a call.
    engine::DestroyImmediate(goneGo);

    std::vector<LocalizationType> raised;
    int plainRaised = 0;
    // Both handlers listen to the same event but differ in signature, and the event is raised with
    // a language argument.
    const engine::Action<LocalizationType> onTyped = [&raised](LocalizationType t) { raised.push_back(t); };
    const engine::Action<> onPlain = [&plainRaised] { ++plainRaised; };
    AppEventHub::Instance().Register(AppEvent::OnLocalizationUpdated, onTyped);
    AppEventHub::Instance().Register(AppEvent::OnLocalizationUpdated, onPlain);

    {
        testsupport::LogCapture log;
        mgr.ChangeLocalization(T::de);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
    EXPECT_EQ(screen.shown, T::de);
    // Still the one call from registration, so the change did not reach the handle of the
    // destroyed object.
    EXPECT_EQ(gone.updates, 1);
    // Raised once, with the language; a handler taking nothing is not one of its handlers.
    EXPECT_EQ(raised, std::vector<LocalizationType>{T::de});
    EXPECT_EQ(plainRaised, 0);
    EXPECT_EQ(PrefsUtil::GetInt(LocalizationManager::LOCALIZATION_TYPE_KEY_S, 0),
              static_cast<int32_t>(T::de));
    EXPECT_EQ(mgr.GetText("common_close"), "Schließen");

    // None is no language to change to: the current one stays and no event is raised.
    mgr.ChangeLocalization(T::None);
    EXPECT_EQ(mgr.Localization(), T::de);
    EXPECT_EQ(raised.size(), 1u);

    mgr.ChangeLocalization(T::en);
    EXPECT_EQ(mgr.GetText("common_close"), "Close");
    // Three calls: registration, the change to de and the change to en. The ignored None adds
    // nothing.
    EXPECT_EQ(screen.updates, 3);
}

TEST_F(LocalizationManagerTest, HandlesRegisterOnceAndUnregisterWithTheirErrors) {
    LocalizationManager& mgr = Start(SystemLanguage::English);
    engine::GameObject* go = engine::GameObject::Create("Screen");
    ScreenHandle screen(go);
    // Already on the current language, so registration has nothing to tell it and updates stays 0.
    screen.shown = T::en;
    testsupport::LogCapture log;
    mgr.RegisterHandle(&screen);
    // A second registration is refused with an error line, and one unregister is then enough to
    // remove the handle.
    mgr.RegisterHandle(&screen);
    EXPECT_EQ(log.CountContaining("The listener: Screen to be registered has been registered"), 1);
    EXPECT_EQ(screen.updates, 0);
    EXPECT_TRUE(mgr.IsHandleRegistered(&screen));
    mgr.RegisterHandle(nullptr);
    EXPECT_TRUE(log.Contains("Can not register a null handle."));
    mgr.UnregisterHandle(&screen);
    EXPECT_FALSE(mgr.IsHandleRegistered(&screen));
    // Removing what is no longer there only logs, as do the null calls.
    mgr.UnregisterHandle(&screen);
    EXPECT_TRUE(log.Contains("The handle to be removed has not been registered yet"));
    mgr.UnregisterHandle(nullptr);
    EXPECT_TRUE(log.Contains("Can not unregister a null handle."));
}

TEST_F(LocalizationManagerTest, ABinderShowsItsFormattedText) {
    LocalizationManager& mgr = Start(SystemLanguage::Japanese);
    LocalizationBind* bind = MakeLabel("common_level", true, {"12"});
    EXPECT_EQ(bind->TmpUGUI->text(), "レベル 12");
    // New values are put into the text at once, without a language change.
    bind->ChangeFormatValue({"13"});
    EXPECT_EQ(bind->TmpUGUI->text(), "レベル 13");
    bind->IsNeedFormat = false;
    // With formatting off, new values leave the shown text alone, so it stays at 13.
    bind->ChangeFormatValue({"14"});
    EXPECT_EQ(bind->TmpUGUI->text(), "レベル 13");
    bind->ChangeKey("common_close");
    EXPECT_EQ(bind->TmpUGUI->text(), "閉じる");
    // A null binder must be tolerated; the test passes here if the call returns.
    mgr.SetText(nullptr);
}

// The text has two placeholders and gets one value: {0} becomes 5 and {1} stays visible. The
// single error line names the key, so the faulty entry can be found.
TEST_F(LocalizationManagerTest, AFormatThatDoesNotFitItsValuesShowsWhatItCanWithOneErrorLine) {
    Start(SystemLanguage::English);
    testsupport::LogCapture log;
    LocalizationBind* bind = MakeLabel("goldbox_progress", true, {"5"});
    EXPECT_EQ(bind->TmpUGUI->text(), "Gold box: 5/{1}");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("goldbox_progress"));
}

// A screen as the screen base does it: on a language change it records the language and sets
// the text of each of its binders again.
class BinderScreen : public ScreenHandle {
public:
    using ScreenHandle::ScreenHandle;
    // Replaces the base behaviour but calls it first, so the language and the count are recorded
    // as for a plain handle.
    void OnLocalizationUpdated(LocalizationManager& InMgr) override {
        ScreenHandle::OnLocalizationUpdated(InMgr);
        for (LocalizationBind* b : binds)
            InMgr.SetText(b);
    }
    // Plain pointers that are followed on every update, so a destroyed binder must be taken out
    // before the next change.
    std::vector<LocalizationBind*> binds;
};

// Compares two labels on one screen: title takes the font of each language, while kept holds on to
// its template font and changes only its text.
TEST_F(LocalizationManagerTest, ABinderIsRefreshedOnAChangeWithTheFontOfTheLanguage) {
    FontAssetsSetting::Initilize();
    ASSERT_NE(FontAssetsSetting::Options(), nullptr);
    const FontAssetsSetting& fonts = *FontAssetsSetting::Options();
    LocalizationManager& mgr = Start(SystemLanguage::English);
    engine::GameObject* screenGo = engine::GameObject::Create("SettingPop");
    BinderScreen screen(screenGo);
    LocalizationBind* title = MakeLabel("setting_title", false, {}, false, screenGo);
    LocalizationBind* kept = MakeLabel("setting_sound", false, {}, true, screenGo);
    // Taken before any change, to compare with after the switch to Arabic.
    const std::shared_ptr<engine::Font> templateFont = kept->TmpUGUI->font();
    screen.binds = {title, kept};
    // The screen has shown no language yet, so registering it already sets both texts once.
    mgr.RegisterHandle(&screen);
    EXPECT_EQ(title->TmpUGUI->font(), fonts.EN_Font);

    mgr.ChangeLocalization(T::ar);
    EXPECT_EQ(title->TmpUGUI->text(), "الإعدادات");
    // Arabic has no font of its own in the settings and gets the default one.
    EXPECT_EQ(title->TmpUGUI->font(), fonts.DefaultFont);
    EXPECT_EQ(kept->TmpUGUI->text(), "الصوت");
    EXPECT_EQ(kept->TmpUGUI->font(), templateFont);

    mgr.ChangeLocalization(T::zh_cn);
    EXPECT_EQ(title->TmpUGUI->text(), "设置");
    EXPECT_EQ(title->TmpUGUI->font(), fonts.CN_Font);

    // A destroyed binder no longer hears the change.
    engine::DestroyImmediate(title->gameObject());
    // The title's pointer is dead now, and the screen would follow it on the next change.
    screen.binds = {kept};
    mgr.ChangeLocalization(T::en);
    EXPECT_EQ(kept->TmpUGUI->text(), "Sound");
    // The fixture does not clear the font settings, so the test that loaded them does.
    engine::Seam<FontAssetsSetting::State>::Reset();
}

// Runs without the fixture: the font settings are loaded and read with no manager, preferences or
// bundles set up by the test.
TEST(FontAssetsSettingFonts, EnglishAndSimplifiedChineseHaveTheirOwnEveryOtherTheDefault) {
    FontAssetsSetting::Initilize();
    ASSERT_NE(FontAssetsSetting::Options(), nullptr);
    const FontAssetsSetting& f = *FontAssetsSetting::Options();
    EXPECT_EQ(f.AllFontAssets.size(), 2u);
    EXPECT_EQ(f.GetFont(T::en), f.EN_Font);
    EXPECT_EQ(f.GetFont(T::zh_cn), f.CN_Font);
    // Traditional Chinese is in this list on purpose: only zh_cn gets the Chinese font, zh_tw gets
    // the default.
    for (const T t : {T::ar, T::th, T::hi, T::ja, T::zh_tw, T::ru, T::he, T::fa})
        EXPECT_EQ(f.GetFont(t), f.DefaultFont);
    EXPECT_NE(f.CN_Font->faces().front().path.find("CJK"), std::string::npos);
    engine::Seam<FontAssetsSetting::State>::Reset();
}

// The shipped text tables with one language file changed, built into bundles by the real bundler.
class LocalizationManagerDamagedFileTest : public LocalizationManagerTest {
protected:
    void SetUp() override {
        LocalizationManagerTest::SetUp();
        namespace fs = std::filesystem;
        // The copy lies inside the test's own preferences folder, so the shipped content is read
        // but never changed.
        root = fs::path(store.path()) / "content-copy";
        const fs::path texts = root / "content" / "common" / "localization";
        // copy_file does not create folders, so both targets must exist first.
        fs::create_directories(texts);
        fs::create_directories(root / "content" / "_resources");
        for (const auto& entry :
             fs::directory_iterator(fs::path(HEXISLE_SOURCE_DIR) / "content/common/localization"))
            fs::copy_file(entry.path(), texts / entry.path().filename());
        fs::copy_file(fs::path(HEXISLE_SOURCE_DIR) / "content/_resources/AssetBundleSettings.asset",
                      root / "content" / "_resources" / "AssetBundleSettings.asset");
        std::ofstream(root / "content" / "bundles.json")
            << R"({"headUrl": "http://127.0.0.1:9/x", "bundles": {}})";
    }
    void TearDown() override { LocalizationManagerTest::TearDown(); }
    // Loads one table of the copy, lets the caller edit the parsed JSON and writes it back. It has
    // to run before Build, which packs whatever the files hold at that time.
    void Rewrite(const std::string& name, const std::function<void(nlohmann::json&)>& change) {
        const std::filesystem::path file = root / "content" / "common" / "localization" / (name + ".json");
        std::ifstream in(file);
        nlohmann::json j = nlohmann::json::parse(in);
        change(j);
        // The file is emptied only after parsing is done, and the temporary stream closes at the
        // end of the statement, so Build reads complete text.
        std::ofstream(file, std::ios::trunc) << j.dump();
    }
    void Build() {
        tools::BundleBuilder builder({(root / "content").string(), (root / "data").string(),
                                      (root / "resources").string(), (root / "server").string()});
        ASSERT_TRUE(builder.Build()) << builder.error();
        // Points the bundles at the damaged data. Start must come after this, since Initialize
        // loads the tables.
        testsupport::LocalizationTestBundles::Use((root / "data").string());
    }
    std::filesystem::path root;
};

TEST_F(LocalizationManagerDamagedFileTest, AFileOneEntryShortFallsBackToEnglishWithItsErrorLine) {
    // Texts are matched to keys by position, so a list one entry short no longer fits the key
    // list.
    Rewrite("de", [](nlohmann::json& j) { j["list"].erase(j["list"].size() - 1); });
    Build();
    testsupport::LogCapture log;
    LocalizationManager& mgr = Start(SystemLanguage::German);
    // The language is still German although its texts are not.
    EXPECT_EQ(mgr.Localization(), T::de);
    EXPECT_EQ(
        log.CountContaining("[LocalizationModule]: Error in LoadTextByLocalizationType, Error Code : 0"), 1);
    EXPECT_EQ(log.Errors(), 1);
    // "common_close" comes out in English too: the whole table is replaced, not just the missing
    // entry.
    EXPECT_EQ(mgr.GetText("common_close"), "Close");
    EXPECT_EQ(mgr.GetText("notice_tips_5"), "Wind down with a calm sorting puzzle.");
    // Another language still loads in full.
    mgr.ChangeLocalization(T::fr);
    EXPECT_EQ(mgr.GetText("common_close"), "Fermer");
}

// Unlike a short list, an empty entry keeps the table valid, so only that one text falls back and
// the others stay Italian.
TEST_F(LocalizationManagerDamagedFileTest, AnEmptyTextShowsTheEnglishOne) {
    Rewrite("it", [](nlohmann::json& j) { j["list"][40] = ""; });
    Build();
    LocalizationManager& mgr = Start(SystemLanguage::Italian);
    // Position 40 in the key list belongs to position 40 in the text list. The key is copied
    // because each later Start makes the manager anew.
    const std::string key = mgr.KeyList().at(40);
    Start(SystemLanguage::English);
    const std::string english = LocalizationManager::Instance().GetText(key);
    EXPECT_EQ(Start(SystemLanguage::Italian).GetText(key), english);
    EXPECT_EQ(LocalizationManager::Instance().GetText("common_close"), "Chiudi");
}

// A missing file gives code 1 and an empty list code 2, where a list of the wrong length gave 0.
// The Korean run shows that English texts stand in.
TEST_F(LocalizationManagerDamagedFileTest, MissingOrBrokenFilesGiveTheirCodes) {
    std::filesystem::remove(root / "content" / "common" / "localization" / "ko.json");
    Rewrite("ja", [](nlohmann::json& j) { j["list"] = nlohmann::json::array(); });
    Build();
    {
        testsupport::LogCapture log;
        LocalizationManager& mgr = Start(SystemLanguage::Korean);
        EXPECT_TRUE(log.Contains("[LocalizationModule]: Error in LoadTextConfigWithErrorCode"));
        EXPECT_TRUE(log.Contains("Error in LoadTextByLocalizationType, Error Code : 1"));
        EXPECT_EQ(mgr.GetText("common_ok"), "OK");
    }
    {
        testsupport::LogCapture log;
        Start(SystemLanguage::Japanese);
        EXPECT_TRUE(log.Contains("Error in LoadTextByLocalizationType, Error Code : 2"));
    }
}

// Without keys no text can be found in any table, so there is no English to fall back to and the
// key itself is shown.
TEST_F(LocalizationManagerDamagedFileTest, WithoutTheKeyFileEveryTextIsItsKey) {
    std::filesystem::remove(root / "content" / "common" / "localization" / "key.json");
    Build();
    testsupport::LogCapture log;
    LocalizationManager& mgr = Start(SystemLanguage::English);
    EXPECT_TRUE(log.Contains("[LocalizationModule]: Error in LoadTextKey, Error Code : 1"));
    EXPECT_EQ(mgr.GetText("common_ok"), "common_ok");
}

} // namespace
} // namespace game
