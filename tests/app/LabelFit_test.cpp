// Every translated text of every shipped screen template, in every language, fits the rect it is laid
// out in: at its own size or, where it best-fits, at a size in its range. A label that would be cut
// or run out of its button shows up here with its template, key and language. Titles keep their size
// in every script, and the level screen's bar labels read against every theme's background.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/GameApp.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/localization/RtlMirror.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {
namespace {

struct TemplateFile {
    std::string bundleKey; // the folder below content/, as the UI configuration names it
    std::string assetName;
};

// The shipped templates that carry translated texts.
std::vector<TemplateFile> TranslatedTemplates() {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(HEXISLE_SOURCE_DIR) / "content";
    std::vector<TemplateFile> found;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(content)) {
        if (!e.is_regular_file() || e.path().extension() != ".prefab") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("LocalizationKey") == std::string::npos) continue;
        found.push_back(
            {fs::relative(e.path().parent_path(), content).generic_string(), e.path().filename().string()});
    }
    std::sort(found.begin(), found.end(), [](const TemplateFile& a, const TemplateFile& b) {
        return a.bundleKey + a.assetName < b.bundleKey + b.assetName;
    });
    return found;
}

class LabelFitTest : public testsupport::RenderTest {
protected:
    LabelFitTest() { UseScreenSize(540, 960); }
    void SetUp() override {
        RenderTest::SetUp();
        engine::Seam<ScreenAdapter::State>::Reset();
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        FontAssetsSetting::Initilize();
        GameApp::RegisterComponentTypes();
        LocalizationManager& loc = LocalizationManager::Instance();
        loc.SetSystemLanguage(SystemLanguage::English);
        loc.Initialize();
    }
    void TearDown() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<FontAssetsSetting::State>::Reset();
        engine::Seam<ScreenAdapter::State>::Reset();
        RenderTest::TearDown();
    }
    void Frame() {
        engine::WorkerPool::Shared().WaitIdle();
        player().Step(1.0 / 60.0);
    }
    // A root canvas scaled as the game's screens are, on the 540x960 screen.
    engine::Transform* MakeCanvas() {
        engine::GameObject* root = engine::UIObjects::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(0.5f);
        return root->transform();
    }

    engine::PrefsTestFolder store;
    testsupport::LocalizationTestBundles bundles;
};

TEST_F(LabelFitTest, EveryTranslatedTextOfEveryTemplateFitsInEveryLanguage) {
    const std::vector<TemplateFile> templates = TranslatedTemplates();
    ASSERT_FALSE(templates.empty());
    engine::Transform* canvas = MakeCanvas();
    int32_t checked = 0;
    for (const TemplateFile& file : templates) {
        const std::shared_ptr<engine::Prefab> prefab =
            LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(file.bundleKey, file.assetName);
        // Templates of downloaded bundles are not in the packed data; they are checked where they ship.
        if (!prefab) continue;
        engine::GameObject* screen = engine::Instantiate(prefab.get(), canvas);
        ASSERT_NE(screen, nullptr) << file.bundleKey << "/" << file.assetName;
        screen->SetActive(true);
        const std::vector<LocalizationBind*> binds = screen->GetComponentsInChildren<LocalizationBind>(true);
        for (int32_t l = LocalizationTypeUtil::kFirst; l <= LocalizationTypeUtil::kLast; ++l) {
            const auto language = static_cast<LocalizationType>(l);
            LocalizationManager::Instance().ChangeLocalization(language);
            // What a screen does on a language change: each of its binders takes the new text.
            for (LocalizationBind* bind : binds)
                LocalizationManager::Instance().SetText(bind);
            Frame();
            for (const LocalizationBind* bind : binds) {
                const engine::Text* text = bind->TmpUGUI.Get();
                if (text == nullptr || !text->isActiveAndEnabled() || text->text().empty()) continue;
                const engine::Rect rect = text->rectTransform()->rect();
                const glm::vec2 needs = text->lastImage().preferredSize;
                // A pixel of rounding either way.
                const float slack = 1.0f;
                EXPECT_TRUE(needs.x <= rect.width + slack && needs.y <= rect.height + slack)
                    << file.bundleKey << "/" << file.assetName << " " << bind->LocalizationKey << " in "
                    << LocalizationTypeUtil::Name(language) << ": \"" << text->text() << "\" needs "
                    << needs.x << "x" << needs.y << " at size " << text->cachedFontSize() << " in "
                    << rect.width << "x" << rect.height;
                ++checked;
            }
        }
        engine::Destroy(screen);
        LocalAssetBundleMgr::ReleaseAsset(file.bundleKey);
        Frame();
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LabelFitTest, TitlesKeepTheirSizeInEveryScript) {
    // A title (any label of headline size) may shrink for a long translation, never because a
    // script's lines are taller: one line of it at its full size fits its rect's height in every
    // script.
    constexpr int32_t kHeadline = 70;
    engine::Transform* canvas = MakeCanvas();
    int32_t checked = 0;
    for (const TemplateFile& file : TranslatedTemplates()) {
        const std::shared_ptr<engine::Prefab> prefab =
            LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(file.bundleKey, file.assetName);
        if (!prefab) continue;
        engine::GameObject* screen = engine::Instantiate(prefab.get(), canvas);
        screen->SetActive(true);
        std::vector<LocalizationBind*> titles;
        for (LocalizationBind* bind : screen->GetComponentsInChildren<LocalizationBind>(true))
            if (const engine::Text* text = bind->TmpUGUI.Get();
                text != nullptr &&
                (text->resizeTextForBestFit() ? text->resizeTextMaxSize() : text->fontSize()) >= kHeadline)
                titles.push_back(bind);
        for (int32_t l = LocalizationTypeUtil::kFirst; l <= LocalizationTypeUtil::kLast; ++l) {
            const auto language = static_cast<LocalizationType>(l);
            LocalizationManager::Instance().ChangeLocalization(language);
            for (LocalizationBind* bind : titles)
                LocalizationManager::Instance().SetText(bind);
            for (LocalizationBind* bind : titles) {
                engine::Text* text = bind->TmpUGUI.Get();
                bind->SetFont(language);
                text->SetFontSize(text->resizeTextForBestFit() ? text->resizeTextMaxSize() : text->fontSize());
                text->SetResizeTextForBestFit(false);
                text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
            }
            Frame();
            for (LocalizationBind* bind : titles) {
                const engine::Text* text = bind->TmpUGUI.Get();
                if (!text->isActiveAndEnabled() || text->text().empty()) continue;
                EXPECT_LE(text->lastImage().preferredSize.y, text->rectTransform()->rect().height + 1.0f)
                    << file.bundleKey << "/" << file.assetName << " " << bind->LocalizationKey << " in "
                    << LocalizationTypeUtil::Name(language) << ": one line at size " << text->fontSize();
                ++checked;
            }
        }
        engine::Destroy(screen);
        LocalAssetBundleMgr::ReleaseAsset(file.bundleKey);
        Frame();
    }
    EXPECT_GT(checked, 20 * 32);
}

// The world-space box of a rect.
std::pair<glm::vec2, glm::vec2> Box(const engine::RectTransform* rect) {
    const auto c = rect->GetWorldCorners();
    return {glm::min(glm::vec2(c[0]), glm::vec2(c[2])), glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
}

// A row pairing an icon and a text: a child named Icon and a text beside it, on one line.
bool PairsAnIconAndAText(engine::Transform* row) {
    engine::Transform* icon = nullptr;
    for (engine::Transform* child : row->children())
        if (child->gameObject()->name() == "Icon" && child->IsRect()) icon = child;
    if (icon == nullptr) return false;
    const auto [iconLo, iconHi] = Box(static_cast<engine::RectTransform*>(icon));
    for (engine::Transform* child : row->children()) {
        if (child == icon || !child->IsRect() || child->gameObject()->GetComponent<engine::Text>() == nullptr) continue;
        const auto [lo, hi] = Box(static_cast<engine::RectTransform*>(child));
        const bool beside = hi.x <= iconLo.x + 1 || lo.x >= iconHi.x - 1;
        const bool level = lo.y < iconHi.y && hi.y > iconLo.y;
        if (beside && level) return true;
    }
    return false;
}

TEST_F(LabelFitTest, RowsOfAnIconAndATextMirrorInRightToLeftLanguages) {
    // In Arabic, Persian and Hebrew every such row, and every row of the language list, stands as
    // in a mirror: each child's middle on the other side of the row's middle, its text aligned to
    // the other side, a bar filling from the other side; back in English the row is as the
    // template lays it.
    engine::Transform* canvas = MakeCanvas();
    std::vector<TemplateFile> templates = TranslatedTemplates();
    templates.push_back({"setting/prefabs", "LanguageItem.prefab"});
    int32_t rows = 0;
    for (const TemplateFile& file : templates) {
        const std::shared_ptr<engine::Prefab> prefab =
            LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(file.bundleKey, file.assetName);
        if (!prefab) continue;
        LocalizationManager::Instance().ChangeLocalization(LocalizationType::en);
        engine::GameObject* screen = engine::Instantiate(prefab.get(), canvas);
        screen->SetActive(true);
        // Rows of panels a screen opens later (the level's settings) stand shown.
        for (RtlMirror* mirror : screen->GetComponentsInChildren<RtlMirror>(true))
            for (engine::Transform* t = mirror->transform(); t != nullptr; t = t->parent()) t->gameObject()->SetActive(true);
        Frame();
        const std::string where = file.bundleKey + "/" + file.assetName;
        for (engine::Transform* t : screen->GetComponentsInChildren<engine::Transform>(true)) {
            if (!PairsAnIconAndAText(t)) continue;
            EXPECT_NE(t->gameObject()->GetComponent<RtlMirror>(), nullptr)
                << where << ": " << t->gameObject()->name() << " pairs an icon and a text but does not mirror";
        }
        struct Seen {
            engine::Transform* child;
            float offset; // the child's middle from the row's middle
            bool hasText;
            engine::TextAnchor alignment;
            int32_t fillOrigin; // of a bar filled from one side, else -1
        };
        const auto fillOrigin = [](const engine::Transform* t) {
            const engine::Image* image = t->gameObject()->GetComponent<engine::Image>();
            return image != nullptr && image->type() == engine::Image::Type::Filled &&
                           image->fillMethod() == engine::Image::FillMethod::Horizontal
                       ? image->fillOrigin()
                       : -1;
        };
        std::vector<std::pair<RtlMirror*, std::vector<Seen>>> mirrors;
        for (RtlMirror* mirror : screen->GetComponentsInChildren<RtlMirror>(true)) {
            const auto [rowLo, rowHi] = Box(static_cast<engine::RectTransform*>(mirror->transform()));
            std::vector<Seen> seen;
            for (engine::Transform* child : mirror->transform()->children()) {
                if (!child->IsRect()) continue;
                const auto [lo, hi] = Box(static_cast<engine::RectTransform*>(child));
                const engine::Text* text = child->gameObject()->GetComponent<engine::Text>();
                seen.push_back({child, (lo.x + hi.x - rowLo.x - rowHi.x) * 0.5f, text != nullptr,
                                text != nullptr ? text->alignment() : engine::TextAnchor::MiddleCenter,
                                fillOrigin(child)});
            }
            mirrors.emplace_back(mirror, std::move(seen));
            ++rows;
        }
        for (const LocalizationType language :
             {LocalizationType::ar, LocalizationType::fa, LocalizationType::he, LocalizationType::en}) {
            LocalizationManager::Instance().ChangeLocalization(language);
            Frame();
            const bool rtl = language != LocalizationType::en;
            for (const auto& [mirror, seen] : mirrors) {
                const auto [rowLo, rowHi] = Box(static_cast<engine::RectTransform*>(mirror->transform()));
                for (const Seen& s : seen) {
                    const auto [lo, hi] = Box(static_cast<engine::RectTransform*>(s.child));
                    const float offset = (lo.x + hi.x - rowLo.x - rowHi.x) * 0.5f;
                    EXPECT_NEAR(offset, rtl ? -s.offset : s.offset, 0.5f)
                        << where << ": " << mirror->gameObject()->name() << "/" << s.child->gameObject()->name()
                        << " in " << LocalizationTypeUtil::Name(language);
                    if (s.fillOrigin >= 0) {
                        EXPECT_EQ(fillOrigin(s.child), rtl ? 1 - s.fillOrigin : s.fillOrigin)
                            << where << ": " << mirror->gameObject()->name() << "/" << s.child->gameObject()->name()
                            << " fills from the wrong side in " << LocalizationTypeUtil::Name(language);
                    }
                    if (!s.hasText) continue;
                    const engine::TextAnchor got = s.child->gameObject()->GetComponent<engine::Text>()->alignment();
                    const auto column = [](engine::TextAnchor a) { return static_cast<int>(a) % 3; };
                    EXPECT_EQ(column(got), rtl ? 2 - column(s.alignment) : column(s.alignment))
                        << where << ": " << mirror->gameObject()->name() << "/" << s.child->gameObject()->name()
                        << " in " << LocalizationTypeUtil::Name(language);
                }
            }
        }
        engine::Destroy(screen);
        LocalAssetBundleMgr::ReleaseAsset(file.bundleKey);
        Frame();
    }
    EXPECT_GE(rows, 10);
}

// The relative luminance of a colour, as the web's accessibility rule defines it.
double Luminance(double r, double g, double b) {
    const auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One theme's background as the level screen lays it: the foreground over the sky.
struct ThemeArt {
    std::string id;
    engine::PixelData sky, front;
    glm::dvec3 At(double u, double v) const {
        const int32_t x = std::clamp(static_cast<int32_t>(u * sky.width), 0, sky.width - 1);
        const int32_t y = std::clamp(static_cast<int32_t>(v * sky.height), 0, sky.height - 1);
        const uint8_t* s = &sky.rgba[(static_cast<size_t>(y) * sky.width + x) * 4];
        const uint8_t* f = &front.rgba[(static_cast<size_t>(y) * front.width + x) * 4];
        const double a = f[3] / 255.0;
        return glm::dvec3(s[0], s[1], s[2]) / 255.0 * (1.0 - a) + glm::dvec3(f[0], f[1], f[2]) / 255.0 * a;
    }
};

std::vector<ThemeArt> ShippedThemes() {
    namespace fs = std::filesystem;
    std::vector<ThemeArt> themes;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(HEXISLE_SOURCE_DIR) / "content/listthemebg")) {
        ThemeArt art{e.path().filename().string(), {}, {}};
        if (!engine::ScreenCapture::LoadPng((e.path() / "game_bg_1.png").string(), art.sky) ||
            !engine::ScreenCapture::LoadPng((e.path() / "game_bg_2.png").string(), art.front))
            continue;
        themes.push_back(std::move(art));
    }
    std::sort(themes.begin(), themes.end(), [](const ThemeArt& a, const ThemeArt& b) { return a.id < b.id; });
    return themes;
}

bool Contains(const engine::RectTransform* rect, glm::vec2 p) {
    const auto c = rect->GetWorldCorners();
    return p.x >= std::min(c[0].x, c[2].x) && p.x <= std::max(c[0].x, c[2].x) && p.y >= std::min(c[0].y, c[2].y) &&
           p.y <= std::max(c[0].y, c[2].y);
}

TEST_F(LabelFitTest, TheLevelBarsLabelsReadOnEveryThemesBackground) {
    // Every label of the level screen's bars against what lies under its letters: the theme's two
    // layers and every plate the template draws before it (each taken to fill its rect), at every
    // pixel, with and without the banner strip lifting the bars.
    const std::vector<ThemeArt> themes = ShippedThemes();
    ASSERT_EQ(themes.size(), 12u);
    engine::Transform* canvas = MakeCanvas();
    const std::shared_ptr<engine::Prefab> prefab =
        LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>("coreplay/ui", "GamePanel.prefab");
    ASSERT_TRUE(prefab);
    engine::GameObject* screen = engine::Instantiate(prefab.get(), canvas);
    screen->SetActive(true);
    engine::Transform* panel = screen->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    auto* content = static_cast<engine::RectTransform*>(panel->Find("Content"));
    auto* bars = panel->Find("Content/Bars");
    auto* banner = static_cast<engine::RectTransform*>(panel->Find("BannerLayer"));
    ASSERT_TRUE(content != nullptr && bars != nullptr && banner != nullptr);
    const auto screenCorners = static_cast<engine::RectTransform*>(panel)->GetWorldCorners();
    const glm::vec2 origin(screenCorners[0]), extent = glm::vec2(screenCorners[2]) - origin;
    // Every bar shown, as from the level that brings the bottom bar in; the counts' badges as the
    // template has them.
    for (engine::Transform* bar : bars->children()) bar->gameObject()->SetActive(true);
    Frame();
    int32_t checked = 0;
    for (const float bannerHeight : {0.0f, banner->rect().height}) {
        content->SetOffsetMin({content->offsetMin().x, bannerHeight});
        Frame();
        const std::vector<engine::Graphic*> drawn = bars->gameObject()->GetComponentsInChildren<engine::Graphic>();
        for (size_t i = 0; i < drawn.size(); ++i) {
            const auto* text = dynamic_cast<const engine::Text*>(drawn[i]);
            if (text == nullptr || text->text().empty()) continue;
            // The letters' box: the laid-out size about the rect's middle, within the rect.
            const auto c = text->rectTransform()->GetWorldCorners();
            const glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2]));
            const glm::vec2 hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2]));
            const glm::vec2 half = glm::min(text->lastImage().preferredSize * (extent.x / 1080.0f), hi - lo) * 0.5f;
            const glm::vec2 mid = (lo + hi) * 0.5f;
            const engine::Color ink = text->color();
            const double inkLuminance = Luminance(ink.r, ink.g, ink.b);
            for (const ThemeArt& theme : themes) {
                double worst = 1e9;
                for (float y = std::ceil(mid.y - half.y); y <= mid.y + half.y; y += 1.0f) {
                    for (float x = std::ceil(mid.x - half.x); x <= mid.x + half.x; x += 1.0f) {
                        glm::dvec3 under = theme.At((x - origin.x) / extent.x, (y - origin.y) / extent.y);
                        for (size_t j = 0; j < i; ++j) {
                            const auto* plate = dynamic_cast<const engine::Image*>(drawn[j]);
                            if (plate == nullptr || !Contains(plate->rectTransform(), {x, y})) continue;
                            const engine::Color& pc = plate->color();
                            under = under * (1.0 - pc.a) + glm::dvec3(pc.r, pc.g, pc.b) * static_cast<double>(pc.a);
                        }
                        worst = std::min(worst, Contrast(inkLuminance, Luminance(under.r, under.g, under.b)));
                    }
                }
                EXPECT_GE(worst, 4.5) << text->gameObject()->transform()->parent()->gameObject()->name() << "/"
                                      << text->gameObject()->name() << " \"" << text->text() << "\" on theme "
                                      << theme.id << (bannerHeight > 0 ? " over the banner" : "");
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 2 * 12 * 5);
    engine::Destroy(screen);
    LocalAssetBundleMgr::ReleaseAsset("coreplay/ui");
    Frame();
}

} // namespace
} // namespace game
