/*
 * Builds a screen from a JSON template and checks that each framework component in it has done its
 * work after one frame. The type registry turns the template's type names into components, the
 * localization manager supplies the label's text, and the screen adapter supplies the metrics for
 * the bar and the camera. These three are process-wide state, so they are set up before the prefab
 * is instantiated and reset at the end.
 */
#include "game/framework/FrameworkComponentTypes.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/ui/SafeAdaptHandler.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/framework/ui/UICameraAdapt.h"

namespace game {
namespace {

// A screen template as content writes it: a label bound to a key, a top bar that clears the
// cut-out, and the UI camera.
constexpr const char* kTemplate = R"({
  "name": "Screen",
  "components": [{"type": "RectTransform"}],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [600, 120]}},
      {"type": "Text", "fields": {"fontSize": 60}},
      {"type": "LocalizationBind", "fields": {"LocalizationKey": "common_level", "TmpUGUI": "Title",
        "IsNeedFormat": true, "FormatValues": ["7"], "IsStayFont": true}}]},
    {"name": "TopBar", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [1080, 200]}},
      {"type": "SafeAdaptHandler", "fields": {"m_Location": 0, "m_Type": 0}}]},
    {"name": "UICamera", "components": [{"type": "Camera"}, {"type": "UICameraAdapt"}]}
  ]
})";

TEST(FrameworkComponentTypesPrefab, ScreenTemplatesBuildTheFrameworksComponents) {
    engine::PrefsTestFolder store;
    engine::Player player;
    testsupport::LocalizationTestBundles bundles;
    // Starts from an empty registry, then adds the engine's UI types and the framework's own; the
    // template names types from both sets.
    engine::Seam<engine::TypeRegistry::State>::Reset();
    engine::UITypes::Register();
    FrameworkComponentTypes::Register();
    // The screen is 2400 high and its safe area ends at 2320, which leaves 80 at the top for the
    // bar to clear.
    engine::Seam<ScreenAdapter::State>::Get().adapter =
        std::make_unique<ScreenAdapter>(ScreenAdapter::ScreenMetrics{1080, 2400, 420, {0, 0, 1080, 2320}});
    testsupport::Forget<LocalizationManager>();
    engine::Seam<AppEventHub::State>::Reset();
    // The language is settled before the screen exists, so the label finds its text table loaded
    // when it wakes.
    LocalizationManager::Instance().SetSystemLanguage(SystemLanguage::English);
    LocalizationManager::Instance().Initialize();

    const std::string json = kTemplate;
    std::string error;
    const auto prefab = engine::Prefab::FromBytes("Screen", engine::Bytes(json.begin(), json.end()), error);
    ASSERT_TRUE(prefab) << error;
    engine::GameObject* screen = engine::Instantiate(prefab.get());
    ASSERT_NE(screen, nullptr);
    player.Step(1.0 / 60.0);

    auto* title = screen->transform()->Find("Title")->gameObject()->GetComponent<LocalizationBind>();
    ASSERT_NE(title, nullptr);
    // TmpUGUI is written in the template as the object name "Title", so reading text through it
    // also proves that the name was resolved to the Text component.
    EXPECT_EQ(title->TmpUGUI->text(), "Level 7");
    auto* bar = screen->transform()->Find("TopBar")->gameObject()->GetComponent<SafeAdaptHandler>();
    ASSERT_NE(bar, nullptr);
    // 2320 - 2400 = -80: the bar is moved down by the height of the cut-out.
    EXPECT_FLOAT_EQ(bar->rectTrans->anchoredPosition().y, -80.0f);
    auto* camera = screen->transform()->Find("UICamera")->gameObject()->GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 12.0f);

    testsupport::Forget<LocalizationManager>();
    engine::Seam<AppEventHub::State>::Reset();
    engine::Seam<ScreenAdapter::State>::Reset();
    engine::Seam<engine::TypeRegistry::State>::Reset();
}

} // namespace
} // namespace game
