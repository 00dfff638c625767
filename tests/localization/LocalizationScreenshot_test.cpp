// One screen of the game in six scripts, drawn on the real GL path: its texts come from the text
// tables through binders that take the language's font, every character has a glyph in that
// font's chain (none falls back to the empty box), and the picture matches its reference.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/text/TextEncoding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/shaping/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"

namespace game {
namespace {

// Characters that draw nothing and need no glyph.
bool IsBlank(char32_t c) {
    // The four hexadecimal values are the zero-width non-joiner and joiner and the right-to-left
    // and left-to-right marks. They steer joining and direction, so a font without glyphs for them
    // is no failure.
    return c == U' ' || c == U'\n' || c == U'\t' || c == 0x200C || c == 0x200D || c == 0x200F || c == 0x200E;
}

// Goes through UTF-16 and joins surrogate pairs, so that a character beyond U+FFFF is looked up as
// one character and not as two halves.
std::vector<char32_t> CodePoints(const std::string& utf8) {
    const std::u16string u16 = engine::TextEncoding::Utf8ToUtf16(utf8);
    std::vector<char32_t> out;
    for (size_t i = 0; i < u16.size(); ++i) {
        char32_t c = u16[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < u16.size()) {
            // For example D840 DC00: D840 - D800 is 0x40, shifted by ten bits 0x10000, plus
            // 0x10000 gives U+20000, and the low half adds 0.
            c = 0x10000 + ((c - 0xD800) << 10) + (u16[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

// Draws the same screen once for each language parameter. The manager, the event hub and the font
// settings are process-wide, so each run sets them up again and clears them afterwards.
class LocalizationScreenshot : public testsupport::RenderTest,
                               public ::testing::WithParamInterface<LocalizationType> {
protected:
    // A quarter of the 1080 by 1920 reference in both directions. It is set in the constructor so
    // that it is known before RenderTest::SetUp runs.
    LocalizationScreenshot() { UseScreenSize(270, 480); }
    void SetUp() override {
        RenderTest::SetUp();
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        FontAssetsSetting::Initilize();
        ASSERT_NE(FontAssetsSetting::Options(), nullptr);
    }
    void TearDown() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<FontAssetsSetting::State>::Reset();
        // The base is torn down last, the reverse of SetUp, so the render setup outlives the game
        // state built on it.
        RenderTest::TearDown();
    }

    // Makes one centred line of text bound to a key. The object stays inactive until every field
    // is set, because the binder shows its text when it wakes.
    LocalizationBind* Label(engine::Transform* parent, const std::string& key, float y, float height,
                            int32_t size, std::vector<std::string> values = {}) {
        engine::GameObject* go = engine::UIObjects::Create(key, parent);
        go->SetActive(false);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta({900, height});
        rt->SetAnchoredPosition({0, y});
        auto* text = go->AddComponent<engine::Text>();
        text->SetFontSize(size);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetColor({0.12f, 0.12f, 0.18f, 1});
        auto* bind = go->AddComponent<LocalizationBind>();
        bind->LocalizationKey = key;
        // Lets the binder replace the label's font with that of the language, which the test
        // compares for every label.
        bind->IsStayFont = false;
        // Must be read before the next line moves the values away; after that the vector can no
        // longer tell whether any were given.
        bind->IsNeedFormat = !values.empty();
        bind->FormatValues = std::move(values);
        bind->TmpUGUI = text;
        go->SetActive(true);
        labels.push_back(bind);
        return bind;
    }

    // The settings screen: a title, the switches, the language row, a level line and a notice.
    void BuildScreen() {
        engine::GameObject* root = engine::UIObjects::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Width and height both scale by 0.25 (270 / 1080 and 480 / 1920), so the match value does
        // not alter the result. A font size of 100 comes out at 25 pixels.
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(0.5f);
        engine::GameObject* panel = engine::UIObjects::Create("Panel", root->transform());
        static_cast<engine::RectTransform*>(panel->transform())->SetSizeDelta({1000, 1700});
        panel->AddComponent<engine::Image>()->SetColor({0.96f, 0.93f, 0.84f, 1});
        engine::Transform* p = panel->transform();
        // Rects leave room for the tallest script's lines (Arabic, Thai and Devanagari marks).
        Label(p, "setting_title", 680, 260, 100);
        Label(p, "setting_sound", 450, 190, 68);
        Label(p, "setting_vibration", 280, 190, 68);
        Label(p, "setting_language", 110, 190, 68);
        // The only label with values, and so the only one that is formatted.
        Label(p, "common_level", -80, 200, 76, {"12"});
        Label(p, "welcome_desc", -370, 400, 52);
        Label(p, "notice_tips_4", -660, 260, 48);
    }

    std::vector<LocalizationBind*> labels;
    engine::PrefsTestFolder store;
    testsupport::LocalizationTestBundles bundles;
};

TEST_P(LocalizationScreenshot, TheSettingsScreenShowsEveryGlyph) {
    const LocalizationType language = GetParam();
    LocalizationManager& mgr = LocalizationManager::Instance();
    mgr.SetSystemLanguage(SystemLanguage::English);
    mgr.Initialize();
    // The language is changed before the screen is built, so the labels wake with the right text
    // and font from the start.
    mgr.ChangeLocalization(language);
    BuildScreen();
    // One frame lays out and draws the labels; the glyph images read below come from it.
    player().Step(1.0 / 60.0);

    const std::shared_ptr<engine::Font> font = FontAssetsSetting::Options()->GetFont(language);
    engine::FontCache& cache = engine::FontCache::Current();
    for (LocalizationBind* label : labels) {
        const engine::Text& text = *label->TmpUGUI;
        // Stops at a wrong font, since the glyph search below looks through the faces of the
        // expected one.
        ASSERT_EQ(text.font(), font) << label->LocalizationKey;
        // A key that is not found comes back as its own text, so equality would mean a missing
        // entry.
        EXPECT_NE(text.text(), label->LocalizationKey);
        for (const char32_t c : CodePoints(text.text())) {
            if (IsBlank(c)) continue;
            bool covered = false;
            // One face in the chain is enough: a character the first face lacks may be provided by
            // a later one.
            for (const engine::FontFace& face : font->faces())
                covered = covered || cache.Provides(face, c);
            EXPECT_TRUE(covered) << label->LocalizationKey << ": U+" << std::hex << static_cast<uint32_t>(c)
                                 << " has no glyph in " << font->name();
        }
        // Coverage alone does not prove drawing, so the label must also have used at least one
        // face in its last image.
        EXPECT_FALSE(text.lastImage().facesUsed.empty()) << label->LocalizationKey;
    }
    // Each language has its own reference picture, named after it.
    ExpectScreenshot("localization_settings_" + std::string(LocalizationTypeUtil::Name(language)));
}

INSTANTIATE_TEST_SUITE_P(Scripts, LocalizationScreenshot,
                         ::testing::Values(LocalizationType::en, LocalizationType::ar, LocalizationType::th,
                                           LocalizationType::hi, LocalizationType::ja,
                                           LocalizationType::zh_tw),
                         [](const ::testing::TestParamInfo<LocalizationType>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores; names such as zh_tw fit.
                             return std::string(LocalizationTypeUtil::Name(info.param));
                         });

} // namespace
} // namespace game
