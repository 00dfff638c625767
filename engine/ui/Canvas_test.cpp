/*
 * Checks canvases by drawing real frames and by calling the scaling code directly. The screenshot
 * fixtures use a 270 x 480 screen, a quarter of the 1080 x 1920 design, so design units divide by
 * four to give pixels. Tests build a small UI tree, step the player once so that layout and
 * drawing happen, and then read scales, corners or pixels. The last fixture mixes a 3D mesh with
 * nested canvases to pin down what draws over what.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/testing/RenderTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// A 9-slice frame: a 4-pixel dark border around a light centre.
std::shared_ptr<Sprite> FrameSprite() {
    auto tex = std::make_shared<Texture2D>(16, 16, "frame");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Dark for the outer 4 pixels on every side, matching the sprite's border of 4, so the
            // slices split exactly where the colour changes.
            const bool border = x < 4 || y < 4 || x >= 12 || y >= 12;
            tex->SetPixel(x, y, border ? Color(0.1f, 0.2f, 0.6f, 1) : Color(0.95f, 0.95f, 0.85f, 1));
        }
    // Point filtering keeps dark and light from blending where the slices are stretched, which the
    // pixel checks rely on.
    tex->SetFilterMode(FilterMode::Point);
    return std::make_shared<Sprite>(tex, glm::vec4(0, 0, 16, 16), glm::vec2(0.5f), 100.0f,
                                    glm::vec4(4, 4, 4, 4));
}

// The cast is unchecked, so the object must already have a RectTransform.
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

class CanvasScreenshotTest : public testsupport::RenderTest {
protected:
    CanvasScreenshotTest() { UseScreenSize(270, 480); }

    Canvas* MakeCanvas() {
        GameObject* root = UIObjects::Create("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        // Screen and design have the same shape here, so any match value gives the same scale of
        // 0.25.
        scaler->SetMatchWidthOrHeight(0.5f);
        return canvas;
    }

    Text* AddText(Transform* parent, const std::string& text, const std::string& lang, float y) {
        GameObject* go = UIObjects::Create("Text " + lang, parent);
        auto* rt = Rt(go);
        // Texts are 160 units high and the test places them 300 apart, so their boxes do not
        // overlap.
        rt->SetSizeDelta({900, 160});
        rt->SetAnchoredPosition({0, y});
        auto* t = go->AddComponent<Text>();
        t->SetLanguage(lang);
        t->SetText(text);
        t->SetFontSize(64);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor({0.1f, 0.1f, 0.1f, 1});
        return t;
    }
};

TEST_F(CanvasScreenshotTest, SlicedImageAndTextInFourScripts) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = UIObjects::Create("Panel", canvas->transform());
    Rt(panel)->SetSizeDelta({1000, 1500});
    auto* image = panel->AddComponent<Image>();
    image->SetSprite(FrameSprite());
    image->SetType(Image::Type::Sliced);
    // 4 border pixels divided by 0.2 make 20 units, or 5 pixels on this screen.
    image->SetPixelsPerUnitMultiplier(0.2f); // 20-unit borders on the 1080-wide design
    AddText(panel->transform(), "Hello, world!", "en", 450);
    Text* arabic = AddText(panel->transform(), "مرحبا بالعالم", "ar", 150);
    Text* thai = AddText(panel->transform(), "สวัสดีชาวโลก", "th", -150);
    Text* chinese = AddText(panel->transform(), "你好，世界", "zh_cn", -450);
    // The scale and each text's lastImage are read after this step, which is what fills them in.
    player().Step(1.0 / 60.0);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.25f);
    // Each script came from its own face of the chain.
    EXPECT_NE(arabic->lastImage().facesUsed.at(0).find("Arabic"), std::string::npos);
    EXPECT_NE(thai->lastImage().facesUsed.at(0).find("Thai"), std::string::npos);
    EXPECT_NE(chinese->lastImage().facesUsed.at(0).find("CJK"), std::string::npos);
    ExpectScreenshot("canvas_sliced_text_scripts");
    // The border corner is the dark slice, the centre the light one.
    const Color corner = PixelAt(135 - 125 + 2, 240 - 187 + 2);
    EXPECT_LT(corner.r, 0.3f);
    EXPECT_GT(PixelAt(135, 240 + 40).r, 0.8f);
}

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    // In the first two cases width and height are both half the design, so the match value makes
    // no difference. In the others the width ratio is 1 and the height ratio 0.5; matching halfway
    // gives the square root of 0.5, not the plain average of 0.75.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},  {{540, 960}, 1.0f, 0.5f},         {{1080, 960}, 0.0f, 1.0f},
        {{1080, 960}, 1.0f, 0.5f}, {{1080, 960}, 0.5f, 0.70710678f},
    };
    Player player;
    GameObject* go = UIObjects::Create("Canvas");
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScale(c.screen), c.expected, 1e-5f);
    }
}

TEST(CanvasTest, OverlayRootCoversTheScreenInDesignUnits) {
    Screen::SetSize(540, 960);
    Player player;
    GameObject* go = UIObjects::Create("Canvas");
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    GameObject* child = UIObjects::Create("Corner", go->transform());
    Rt(child)->SetAnchorMin({1, 1});
    Rt(child)->SetAnchorMax({1, 1});
    Rt(child)->SetSizeDelta({100, 100});
    // The child is 100 units wide and high and anchored to the parent's top right corner, so
    // moving its centre in by 50 makes the two corners meet.
    Rt(child)->SetAnchoredPosition({-50, -50});
    player.Step(1.0 / 60.0);
    // 540 x 960 pixels at scale 0.5 give the full design size.
    EXPECT_EQ(Rt(go)->rect().size(), glm::vec2(1080, 1920));
    // The child's top right corner is the screen's top right pixel corner.
    const glm::vec3 topRight = Rt(child)->GetWorldCorners()[2];
    EXPECT_NEAR(topRight.x, 540.0f, 1e-3f);
    EXPECT_NEAR(topRight.y, 960.0f, 1e-3f);
    // The screen size is static state that outlives this test, so it is put back for the next one.
    // A failed EXPECT does not end the test, so this line still runs.
    engine::Seam<Screen::State>::Reset();
}

// A camera-space UI as the game builds it: a screen holding a mesh that stands in front of the
// canvas plane (the board's bolts), and the screens opened after it.
class CanvasMeshOrderTest : public testsupport::RenderTest {
protected:
    CanvasMeshOrderTest() { UseScreenSize(270, 480); }

    void SetUp() override {
        testsupport::RenderTest::SetUp();
        GameObject* eye = GameObject::Create("Camera");
        // Looking along +z from -20 with a plane distance of 10, the camera has the canvas at z =
        // -10.
        eye->transform()->SetPosition({0, 0, -20});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The view is 10 world units high for 1920 canvas units, so 192 canvas units make one
        // world unit.
        camera->SetOrthographicSize(5.0f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // Blue background, red mesh and white cover can be told apart in one pixel: high green
        // means the cover, red without green the mesh, blue without red the background.
        camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
        GameObject* root = UIObjects::Create("UIRoot");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10.0f);
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        board_ = MakeScreen("Board", root->transform());
        GameObject* box = GameObject::Create("Bolt");
        box->transform()->SetParent(board_->transform(), false);
        // 300 canvas units toward the camera is about 1.56 world units, which puts the box's
        // centre at z of about -11.56, in front of the canvas plane.
        box->transform()->SetLocalPosition({0, 0, -300});
        box->transform()->SetLocalScale({600, 600, 600});
        box->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Box());
        auto material = Material::Create("Unlit/Color");
        material->SetColor(Color::red());
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        // Made after the board, so it is the later sibling and draws after it. Its cover hides the
        // board until a test switches the popup off.
        popup_ = MakeScreen("Popup", root->transform());
        Cover(popup_->transform());
    }
    // A screen: a canvas of its own that sorts with the UI root, stretched over it.
    static GameObject* MakeScreen(const std::string& name, Transform* parent) {
        GameObject* go = UIObjects::Create(name, parent);
        Stretch(go);
        go->AddComponent<Canvas>();
        return go;
    }
    // Anchors on opposite corners with no size delta make the rect as large as its parent.
    static void Stretch(GameObject* go) {
        Rt(go)->SetAnchorMin({0, 0});
        Rt(go)->SetAnchorMax({1, 1});
        Rt(go)->SetSizeDelta({0, 0});
    }
    static Image* Cover(Transform* parent) {
        GameObject* go = UIObjects::Create("Cover", parent);
        Stretch(go);
        auto* image = go->AddComponent<Image>();
        image->SetColor(Color::white());
        return image;
    }
    // Draws a new frame before reading the middle pixel, so a change made since the last call
    // shows up.
    Color Centre() {
        player().Step(1.0 / 60.0);
        return PixelAt(135, 240);
    }

    GameObject* board_ = nullptr;
    GameObject* popup_ = nullptr;
};

TEST_F(CanvasMeshOrderTest, AScreenOpenedAfterTheBoardDrawsOverItsMeshesWhateverTheirDepth) {
    const Color c = Centre();
    // The box is nearer to the camera than the cover, so depth alone would leave red here with
    // hardly any green.
    EXPECT_GT(c.g, 0.9f) << "the popup's cover, not the bolt in front of the canvas plane";
    EXPECT_GT(c.r, 0.9f);
}

TEST_F(CanvasMeshOrderTest, InsideOneScreenAMeshInFrontOfTheCanvasPlaneStillHidesWhatComesAfterIt) {
    popup_->SetActive(false);
    // The cover joins the same screen after the box but lies on the canvas plane behind it. Within
    // one screen depth still counts, so the pixel stays red.
    Cover(board_->transform());
    const Color c = Centre();
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
}

TEST_F(CanvasMeshOrderTest, AScreenFadedOutHidesItsMeshesWithItsGraphics) {
    popup_->SetActive(false);
    // Shows first that the mesh is visible, so its absence below can come only from the group's
    // alpha.
    EXPECT_GT(Centre().r, 0.9f);
    // The group sits on the board itself and the mesh is a plain child without a graphic, yet
    // alpha 0 has to hide it as well.
    board_->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    const Color c = Centre();
    EXPECT_LT(c.r, 0.1f) << "the clear colour shows where the faded bolt was";
    EXPECT_GT(c.b, 0.9f);
}

} // namespace
