// Every theme's level background on the real GL path: its two layers, the sky and the foreground
// laid over it, as the level screen lays them, side by side in catalogue order.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIObjects.h"
#include "game/meta/theme/ThemeBgDownloader.h"

namespace game {
namespace {

// The pictures come straight from the PNG files in the source content folder, so no bundle has to
// be built or loaded before the test draws.
class ThemeBackgroundScreenshot : public testsupport::RenderTest {
protected:
    ThemeBackgroundScreenshot() { UseScreenSize(540, 720); }

    // A file that is missing gives no bytes. A failed decode is recorded with the path and reason,
    // and null is returned, so the test goes on and reports each bad layer in one run.
    static std::shared_ptr<engine::Sprite> Layer(int32_t id, const char* name) {
        const std::string path = std::string(HEXISLE_SOURCE_DIR) + "/content/" + ThemeBgDownloader::GetGameBgAddress(id) + "/" + name;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto texture = engine::Texture2D::FromPngBytes(bytes, name, &error);
        EXPECT_NE(texture, nullptr) << path << ": " << error;
        return texture ? engine::Sprite::Create(texture) : nullptr;
    }
    // Each picture is 135 by 240 units, a quarter of the canvas width and a third of its height,
    // so twelve themes fill it exactly.
    static void Picture(engine::Transform* parent, const std::shared_ptr<engine::Sprite>& sprite, glm::vec2 at) {
        engine::GameObject* go = engine::UIObjects::Create("Layer", parent);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta({135, 240});
        rt->SetAnchoredPosition(at);
        go->AddComponent<engine::Image>()->SetSprite(sprite);
    }
};

TEST_F(ThemeBackgroundScreenshot, EachThemesTwoLayers) {
    engine::GameObject* root = engine::UIObjects::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 720});
    const std::vector<int32_t> ids = {30025, 30026, 30027, 30028, 30029, 30030,
                                      30031, 30032, 30033, 30034, 30035, 30036};
    for (size_t i = 0; i < ids.size(); ++i) {
        // Positions are cell centres measured from the middle of the canvas, four to a row from
        // the top left. Index 5 is column 1, row 1, at (-67.5, 0); index 11 is column 3, row 2, at
        // (202.5, -240).
        const glm::vec2 at{-202.5f + 135.0f * static_cast<float>(i % 4), 240.0f - 240.0f * static_cast<float>(i / 4)};
        Picture(root->transform(), Layer(ids[i], ThemeBgDownloader::GameBgLayer1), at);
        // Created after the first layer at the same place, so the foreground lies over the sky.
        Picture(root->transform(), Layer(ids[i], ThemeBgDownloader::GameBgLayer2), at);
    }
    player().Step(1.0 / 60.0);
    ExpectScreenshot("theme_backgrounds");
}

} // namespace
} // namespace game
