/*
 * Drives tweens on UI components by stepping a Player in quarter seconds and checks the values on
 * the way and at the end. The fixture builds one object whose transform is swapped for a
 * RectTransform, and the tests start linear tweens on it, so a quarter or half second falls on a
 * fraction that is easy to work out.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The UI's own components as tween targets: images, texts and canvas groups, and rect transforms.
class TweensUiTest : public ::testing::Test {
protected:
    void Quarters(int32_t n) { player.StepFrames(n, 0.25); }
    // Members initialise in this order: the Player exists before the object is created, and rect
    // is taken from go.
    Player player;
    GameObject* go = GameObject::Create("tip");
    RectTransform* rect = go->ReplaceTransform<RectTransform>();
};

TEST_F(TweensUiTest, FadesAndColoursOfImagesTextsAndCanvasGroups) {
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    GameObject* label = GameObject::Create("label", rect);
    auto* text = label->AddComponent<Text>();
    image->SetColor(Color(1, 0, 0, 1));
    text->SetColor(Color(0, 0, 0, 1));
    group->SetAlpha(0.0f);
    Tweens::Fade(image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Color(text, glm::vec4(1, 1, 1, 0.5f), 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(group, 1.0f, 0.5f)->SetEase(Ease::Linear);
    Quarters(1);
    // 0.25 s is half of the group's 0.5 s fade, while the two 1 s tweens are a quarter done.
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Quarters(1);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_EQ(image->color().r, 1.0f);
    EXPECT_FLOAT_EQ(text->color().g, 0.5f);
    // Halfway from alpha 1 to 0.5.
    EXPECT_FLOAT_EQ(text->color().a, 0.75f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(group));
    // Killing by the image stops only the image's fade.
    EXPECT_EQ(Tweens::Kill(image), 1);
    EXPECT_TRUE(Tweens::IsTweening(text));
    Quarters(2);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_EQ(text->color(), Color(1, 1, 1, 0.5f));
}

TEST_F(TweensUiTest, AnchoredPositionAndSizeDelta) {
    rect->SetAnchoredPosition(glm::vec2(10, 20));
    Tweens::AnchorPosY(rect, 120.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, glm::vec2(300, 50), 0.5f)->SetEase(Ease::Linear);
    Quarters(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 45.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
    // Halfway to 300 is 200 because the width of a new rect transform starts at 100.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 200.0f);
    // Passing true puts both tweens on their end values instead of leaving them a quarter and half
    // done.
    Tweens::Kill(rect, true);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(10, 120));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(300, 50));
    Tweens::AnchorPos(rect, glm::vec2(0, 0), 0.25f)->SetEase(Ease::Linear);
    // The delay lets the first tween reach (0, 0) before this one reads its start, so x then runs
    // from 0 to 50.
    Tweens::AnchorPosX(rect, 50.0f, 0.25f)->SetEase(Ease::Linear).SetDelay(0.25f);
    Quarters(2);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(50, 0));
}

} // namespace
} // namespace engine
