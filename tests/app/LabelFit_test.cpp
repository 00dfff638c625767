// Every translated text of every shipped screen template, in every language, fits the rect it is laid
// out in: at its own size or, where it best-fits, at a size in its range. A label that would be cut
// or run out of its button shows up here with its template, key and language.
#include <algorithm>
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
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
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

} // namespace
} // namespace game
