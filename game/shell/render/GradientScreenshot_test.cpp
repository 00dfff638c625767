// A theme card drawn on the real GL path: a panel and a button tinted by gradients, with their texts
// in the player's language, left to right and right to left.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"
#include "game/shell/render/ImgGradient.h"

namespace game {
namespace {

// The parameter is the language of the card's texts; each value gets its own run with fresh
// localization state.
class GradientScreenshot : public testsupport::RenderTest, public ::testing::WithParamInterface<LocalizationType> {
protected:
    GradientScreenshot() { UseScreenSize(270, 480); }
    void SetUp() override {
        // The base set-up goes first and its tear-down last, so the localization state is created
        // and dropped while the render environment stands.
        RenderTest::SetUp();
        // Localization state lives outside the fixture and would carry one run's language into the
        // next.
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        FontAssetsSetting::Initilize();
    }
    void TearDown() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<FontAssetsSetting::State>::Reset();
        RenderTest::TearDown();
    }

    // Creates a UI object under the parent. The cast relies on UIObjects::Create giving it a
    // RectTransform; size and position are in the canvas's reference units, not in pixels.
    static engine::RectTransform* Box(const char* name, engine::Transform* parent, glm::vec2 size, glm::vec2 at) {
        engine::GameObject* go = engine::UIObjects::Create(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    static ImgGradient* Panel(engine::RectTransform* rt, const engine::Color& upper, const engine::Color& lower) {
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->SetSprite(engine::BuiltinSprites::Get("panel"));
        image->SetType(engine::Image::Type::Sliced);
        image->SetPixelsPerUnitMultiplier(0.25f);
        auto* gradient = rt->gameObject()->AddComponent<ImgGradient>();
        // The game's names: topColor lies along the bottom edge, bottomColor along the top.
        gradient->SetColor(upper, lower);
        return gradient;
    }
    static void Label(engine::Transform* parent, const std::string& key, glm::vec2 size, glm::vec2 at, int32_t fontSize,
                      const engine::Color& colour) {
        engine::RectTransform* rt = Box(key.c_str(), parent, size, at);
        // The object stays inactive while it is put together, so the binding first becomes active
        // with its key and its text component already set.
        rt->gameObject()->SetActive(false);
        auto* text = rt->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(fontSize);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetColor(colour);
        auto* bind = rt->gameObject()->AddComponent<LocalizationBind>();
        bind->LocalizationKey = key;
        bind->IsStayFont = false;
        bind->TmpUGUI = text;
        rt->gameObject()->SetActive(true);
    }

    // Lays out the scene from back to front: sky, card, then heading, swatch and button on the
    // card. Children are placed relative to their parent, so the button's y of -300 is measured
    // from the card and not from the screen.
    void BuildCard() {
        engine::GameObject* root = engine::UIObjects::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        // The width and height ratios are equal here, 270 / 1080 and 480 / 1920, so the match
        // value does not alter the scale of 0.25.
        scaler->SetMatchWidthOrHeight(0.5f);
        engine::RectTransform* sky = Box("Sky", root->transform(), {1080, 1920}, {0, 0});
        sky->gameObject()->AddComponent<engine::Image>();
        // The pale blue goes to the top edge and the deep blue to the bottom, since SetColor's
        // first argument is the colour at the top.
        sky->gameObject()->AddComponent<ImgGradient>()->SetColor(engine::Color::FromBytes(0xCF, 0xEE, 0xF4),
                                                               engine::Color::FromBytes(0x2E, 0x86, 0xAB));
        // At scale 0.25 the card covers 220 by 225 pixels, with its centre 15 pixels above the
        // screen's.
        engine::RectTransform* card = Box("Card", root->transform(), {880, 900}, {0, 60});
        Panel(card, engine::Color::FromBytes(0xFF, 0xF6, 0xE0), engine::Color::FromBytes(0xF4, 0xC9, 0x8A));
        Label(card, "theme_new", {840, 240}, {0, 280}, 72, engine::Color::FromBytes(0x5A, 0x3A, 0x1E));
        engine::RectTransform* swatch = Box("Swatch", card, {620, 300}, {0, 10});
        Panel(swatch, engine::Color::FromBytes(0x8F, 0xE3, 0xD0), engine::Color::FromBytes(0x1B, 0x7F, 0x8C));
        engine::RectTransform* button = Box("Use", card, {520, 170}, {0, -300});
        Panel(button, engine::Color::FromBytes(0xFF, 0xA8, 0x30), engine::Color::FromBytes(0xD9, 0x4E, 0x0B));
        Label(button, "theme_use", {500, 170}, {0, 0}, 70, engine::Color::white());
    }

    engine::PrefsTestFolder store;
    testsupport::LocalizationTestBundles bundles;
};

TEST_P(GradientScreenshot, AThemeCardWithGradientPanels) {
    LocalizationManager& mgr = LocalizationManager::Instance();
    // The same system language is set for every parameter, so the runs differ only in the
    // ChangeLocalization call and the picture's name.
    mgr.SetSystemLanguage(SystemLanguage::English);
    mgr.Initialize();
    // The language is switched before the card exists, so the labels are bound with it already
    // chosen.
    mgr.ChangeLocalization(GetParam());
    BuildCard();
    // A single frame is stepped before the shot; SetColor leaves no fade to wait for.
    player().Step(1.0 / 60.0);
    // The language is part of the picture's name, so each language is compared with its own
    // reference.
    ExpectScreenshot("gradient_card_" + std::string(LocalizationTypeUtil::Name(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, GradientScreenshot,
                         ::testing::Values(LocalizationType::en, LocalizationType::ar, LocalizationType::ja),
                         [](const ::testing::TestParamInfo<LocalizationType>& info) {
                             return std::string(LocalizationTypeUtil::Name(info.param));
                         });

} // namespace
} // namespace game
