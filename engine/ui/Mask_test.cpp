#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UIObjects.h"
#include "engine/render/testing/RenderTest.h"

namespace {

using namespace engine;

RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

class MaskScreenshotTest : public testsupport::RenderTest {
protected:
    MaskScreenshotTest() { UseScreenSize(240, 120); }
    GameObject* Square(Transform* parent, const glm::vec2& pos, const glm::vec2& size, const Color& c,
                       const char* sprite = "white") {
        GameObject* go = UIObjects::Create("Square", parent);
        Rt(go)->SetSizeDelta(size);
        Rt(go)->SetAnchoredPosition(pos);
        auto* img = go->AddComponent<Image>();
        img->SetSprite(BuiltinSprites::Get(sprite));
        img->SetColor(c);
        return go;
    }
};

TEST_F(MaskScreenshotTest, StencilRectAndSoftMasksClipTheirChildren) {
    Canvas* canvas = UIObjects::Create("Canvas")->AddComponent<Canvas>();
    // A round stencil mask, hiding its own graphic.
    GameObject* round = Square(canvas->transform(), {-80, 0}, {70, 70}, Color::white(), "round");
    round->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Square(round->transform(), {0, 0}, {100, 100}, Color::red());
    // A rect mask.
    GameObject* rect = Square(canvas->transform(), {0, 0}, {60, 60}, {0.2f, 0.2f, 0.2f, 1});
    rect->AddComponent<RectMask2D>();
    Square(rect->transform(), {20, 20}, {60, 60}, Color::green());
    // A soft mask fading the child out towards its edges.
    GameObject* soft = UIObjects::Create("Soft", canvas->transform());
    Rt(soft)->SetSizeDelta({70, 70});
    Rt(soft)->SetAnchoredPosition({80, 0});
    soft->AddComponent<SoftMask>()->SetFalloff(20);
    Square(soft->transform(), {0, 0}, {100, 100}, Color::blue());
    player().Step(1.0 / 60.0);
    ExpectScreenshot("masks");
    // Corners of the round mask's box stay black; its centre is red.
    EXPECT_LT(PixelAt(120 - 80 - 33, 60 - 33).r, 0.1f);
    EXPECT_GT(PixelAt(120 - 80, 60).r, 0.9f);
    // The green child shows only inside the grey rect.
    EXPECT_GT(PixelAt(120 + 25, 60 + 25).g, 0.9f);
    EXPECT_LT(PixelAt(120 + 40, 60 + 40).g, 0.1f);
    // The soft mask: full in the middle, faded near the edge.
    EXPECT_GT(PixelAt(120 + 80, 60).b, 0.9f);
    const float edge = PixelAt(120 + 80 + 32, 60).b;
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 0.5f);
}

} // namespace
