// The screens of the start-up and the settings drawn by the running game on the software
// rasteriser: the welcome screen in English, Arabic, Hebrew, Japanese and Thai, the settings popup,
// the language list and the feedback form in English, Arabic, Hebrew and Japanese, and the
// download popup in its four states in English, Arabic and Japanese, against the pictures in
// testdata/; and every character of every screen's texts has a glyph in its font chain in six
// scripts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/ScreenshotGameTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/shaping/CodePoints.h"
#include "engine/shaping/FontCache.h"
#include "engine/shaping/LineBreaks.h"
#include "engine/shaping/TextLayout.h"
#include "engine/ui/Text.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/DownloadPop.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

class LaunchScreenshots : public testsupport::ScreenshotGameTest {};

class WelcomeShot : public LaunchScreenshots, public ::testing::WithParamInterface<const char*> {};

TEST_P(WelcomeShot, TheWelcomeScreen) {
    options_.lang = GetParam();
    Start();
    ASSERT_TRUE(FramesUntil([] { return WelcomePop::Instance() != nullptr; }));
    Frames(30);
    Shot(std::string("launch_welcome_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, WelcomeShot, ::testing::Values("en", "ar", "he", "ja", "th"));

// Thai is written without spaces between words: every wrapped line of the welcome screen starts
// where Unicode's line breaking allows, never inside a word.
TEST_F(LaunchScreenshots, TheThaiWelcomeTextBreaksOnlyBetweenWords) {
    options_.lang = "th";
    Start();
    ASSERT_TRUE(FramesUntil([] { return WelcomePop::Instance() != nullptr; }));
    Frames(30);
    std::vector<engine::Text*> texts;
    for (engine::Text* text : WelcomePop::Instance()->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
        text->SetTrackCharacters(true);
        texts.push_back(text);
    }
    Frames(2);
    int wrapped = 0;
    for (const engine::Text* text : texts) {
        const std::u32string shown = engine::CodePoints::FromUtf8(
            text->supportRichText() ? engine::TextLayout::StripTags(text->text()) : text->text());
        const std::vector<engine::TextCharBox>& boxes = text->lastImage().charBoxes;
        if (boxes.size() != shown.size()) continue;
        const std::vector<bool> breaks = engine::LineBreaks::Opportunities(shown);
        // Trimmed spaces and line feeds have no line: compare each drawn character with the last.
        size_t last = 0;
        bool any = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (boxes[i].line < 0) continue;
            const bool newLine = any && boxes[i].line > boxes[last].line;
            const bool feed = any && shown.substr(last, i - last).find(U'\n') != std::u32string::npos;
            if (newLine && !feed) {
                ++wrapped;
                EXPECT_TRUE(breaks[i]) << text->gameObject()->name() << " breaks inside a word at " << i << ": "
                                       << engine::CodePoints::ToUtf8(shown.substr(i > 6 ? i - 6 : 0, 12));
            }
            last = i;
            any = true;
        }
    }
    EXPECT_GT(wrapped, 0) << "the welcome text wraps in Thai";
}

class SettingsShot : public LaunchScreenshots, public ::testing::WithParamInterface<const char*> {};

// In a right-to-left language every row of an icon and a text, and every row of the list, mirrors;
// the feedback form's Send carries its paper plane.
TEST_P(SettingsShot, TheSettingsPopupTheLanguageListAndTheFeedbackForm) {
    const std::string lang = GetParam();
    options_.lang = lang;
    ASSERT_TRUE(StartPastWelcome());
    Open(UIView::SettingPop);
    Shot(lang == "en" ? "launch_settings" : "launch_settings_" + lang);
    Open(UIView::LanguagePop);
    Shot(lang == "en" ? "launch_language_list" : "launch_language_list_" + lang);
    Open(UIView::FeedbackPop);
    Shot("launch_feedback_" + lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsShot, ::testing::Values("en", "ar", "he", "ja"));

class DownloadShot : public LaunchScreenshots, public ::testing::WithParamInterface<const char*> {};

// The button's mark follows its word: download, retry, then the tick.
TEST_P(DownloadShot, TheDownloadPopupInItsFourStates) {
    const std::string lang = GetParam();
    options_.lang = lang;
    const std::string suffix = lang == "en" ? "" : "_" + lang;
    ASSERT_TRUE(StartPastWelcome());
    // A key that no list names: the request never answers, so the popup holds each state shown.
    const DownloadUIData data("nolist/bundle", {}, false);
    Open(UIView::DownloadPop, data);
    auto* pop = dynamic_cast<DownloadPop*>(UIManager::Instance()->GetCached(UIView::DownloadPop));
    ASSERT_NE(pop, nullptr);
    Shot("launch_download_ready" + suffix);
    pop->OnBottomBtnClick();
    pop->UpdateDownloadProgress(0.6f);
    Frames(5);
    ASSERT_EQ(pop->downloadState, DownloadState::DownloadGoing);
    Shot("launch_download_going" + suffix);
    pop->OnDownloadFailed();
    Frames(5);
    ASSERT_EQ(pop->downloadState, DownloadState::DownloadFailed);
    Shot("launch_download_failed" + suffix);
    pop->OnBottomBtnClick();
    pop->OnCompleted();
    Frames(5);
    ASSERT_EQ(pop->downloadState, DownloadState::DownloadSuccessed);
    Shot("launch_download_success" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, DownloadShot, ::testing::Values("en", "ar", "ja"));

// Characters that draw nothing and need no glyph.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\n' || c == U'\t' || c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F;
}

// Every drawn character of every active text under the object has a glyph in its text's font.
void ExpectGlyphs(engine::GameObject* root, const std::string& where) {
    ASSERT_NE(root, nullptr) << where;
    engine::FontCache& cache = engine::FontCache::Current();
    int texts = 0;
    for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
        if (!text->gameObject()->activeInHierarchy()) continue;
        ++texts;
        const std::string shown = text->supportRichText() ? engine::TextLayout::StripTags(text->text()) : text->text();
        for (const char32_t c : engine::CodePoints::FromUtf8(shown)) {
            if (IsBlank(c)) continue;
            bool covered = false;
            for (const engine::FontFace& face : text->font()->faces()) covered = covered || cache.Provides(face, c);
            EXPECT_TRUE(covered) << where << " / " << text->gameObject()->name() << ": U+" << std::hex
                                 << static_cast<uint32_t>(c) << " has no glyph in " << text->font()->name();
        }
    }
    EXPECT_GT(texts, 0) << where;
}

class GlyphCheck : public LaunchScreenshots, public ::testing::WithParamInterface<const char*> {
protected:
    GlyphCheck() { options_.render = RenderMode::None; }
};

TEST_P(GlyphCheck, EveryScreenHasAGlyphForEveryCharacter) {
    options_.lang = GetParam();
    Start();
    ASSERT_TRUE(FramesUntil([] { return WelcomePop::Instance() != nullptr; }));
    Frame();
    ExpectGlyphs(WelcomePop::Instance()->gameObject(), "WelcomePop");
    WelcomePop::Instance()->OnPlayBtnClick();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel); }));
    Open(UIView::HomePage);
    ExpectGlyphs(engine::GameObject::Find("UIRoot/Bottom/HomePage"), "HomePage");
    for (const UIView view : {UIView::SettingPop, UIView::LanguagePop, UIView::FeedbackPop, UIView::PrivacyPolicyPop,
                              UIView::UserRightsPop}) {
        Open(view);
        ExpectGlyphs(UIManager::Instance()->GetCached(view)->gameObject(), UIViewUtil::Name(view));
        Close(view);
    }
    Open(UIView::DownloadPop, DownloadUIData("nolist/bundle", {}, false));
    ExpectGlyphs(UIManager::Instance()->GetCached(UIView::DownloadPop)->gameObject(), "DownloadPop");
}

INSTANTIATE_TEST_SUITE_P(Scripts, GlyphCheck, ::testing::Values("en", "ar", "th", "hi", "ja", "zh_tw"));

} // namespace
} // namespace game
