#include "sdk/overlay/StandInOverlay.h"

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SeamImpl.h"
#include "engine/core/World.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"

namespace sdk {

// The flag starts as true, so the windows show unless SetOnScreen turned them off beforehand.
struct StandInOverlay::State {
    bool onScreen = true;
};

namespace {

// The cast is unchecked: use it only on objects whose transform is a RectTransform, such as those
// made by UIObjects::Create here.
engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// With both offsets at zero the edges lie exactly on the anchors, so the rect follows its parent's
// size. Anchors {0, 0} and {1, 1} cover the whole parent; {0, 0.5} and {1, 1} cover its upper
// half.
void Stretch(engine::GameObject* go, const glm::vec2& anchorMin, const glm::vec2& anchorMax) {
    engine::RectTransform* rt = Rect(go);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetOffsetMin({0.0f, 0.0f});
    rt->SetOffsetMax({0.0f, 0.0f});
}

engine::GameObject* CreateCanvas(const std::string& name) {
    engine::GameObject* root = engine::UIObjects::Create(name);
    // Keeps the window through a scene load. With no current world the root is still made, just
    // without this mark.
    if (engine::World* world = engine::World::Current()) world->DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(StandInOverlay::kSortingOrder);
    // An off canvas is neither drawn nor hit, while what lives on it keeps its timing.
    canvas->SetEnabled(StandInOverlay::OnScreen());
    return root;
}

} // namespace

bool StandInOverlay::OnScreen() {
    return engine::Seam<State>::Get().onScreen;
}

// Affects only canvases created afterwards; one that already exists keeps the enabled state it was
// given. Call it before opening a window.
void StandInOverlay::SetOnScreen(bool onScreen) {
    engine::Seam<State>::Get().onScreen = onScreen;
}

// Returns the canvas root, not the shade, so what the caller adds becomes a sibling of the shade.
// The shade is made first and spans the whole canvas, so a touch beside a card still meets it.
engine::GameObject* StandInOverlay::CreateFullScreen(const std::string& name, const engine::Color& shade) {
    engine::GameObject* root = CreateCanvas(name);
    engine::GameObject* back = engine::UIObjects::Create("Shade", root->transform());
    Stretch(back, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* image = back->AddComponent<engine::Image>();
    image->SetSprite(engine::BuiltinSprites::Get("white"));
    image->SetColor(shade);
    return root;
}

// Returns the strip, not the canvas root, so children are laid out inside the strip; the root is
// the strip's parent.
engine::GameObject* StandInOverlay::CreateBottomStrip(const std::string& name, float heightPixels,
                                                      const engine::Color& fill) {
    engine::GameObject* root = CreateCanvas(name);
    engine::GameObject* strip = engine::UIObjects::Create("Strip", root->transform());
    engine::RectTransform* rt = Rect(strip);
    // Both anchors sit on the bottom edge while spanning its full width: the width follows the
    // canvas, and the height comes from the offsets alone. A heightPixels of 150 puts the lower
    // edge at 0 and the upper at 150.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 0.0f});
    rt->SetPivot({0.5f, 0.0f});
    // The offsets come last so that they fix the final edges, whatever the anchors and pivot did
    // to the rect before.
    rt->SetOffsetMin({0.0f, 0.0f});
    rt->SetOffsetMax({0.0f, heightPixels});
    auto* image = strip->AddComponent<engine::Image>();
    image->SetSprite(engine::BuiltinSprites::Get("white"));
    image->SetColor(fill);
    return strip;
}

engine::GameObject* StandInOverlay::AddCard(engine::Transform* parent, const glm::vec2& size,
                                            const engine::Color& fill) {
    engine::GameObject* card = engine::UIObjects::Create("Card", parent);
    engine::RectTransform* rt = Rect(card);
    // Both anchors are the same point, so the size delta is the card's full size and does not grow
    // with the parent.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    auto* image = card->AddComponent<engine::Image>();
    image->SetSprite(engine::BuiltinSprites::Get("panel"));
    // Sliced drawing keeps the sprite's corners at their own size, so the rounding is not
    // stretched along with the card.
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(fill);
    return card;
}

engine::Text* StandInOverlay::AddLabel(engine::Transform* parent, const std::string& text, int32_t fontSize,
                                       const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                                       const engine::Color& colour) {
    engine::GameObject* go = engine::UIObjects::Create("Label", parent);
    Stretch(go, anchorMin, anchorMax);
    auto* label = go->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Long text shrinks to fit the rect, down to half the asked size but never above it. The half
    // is an integer division: 15 gives a minimum of 7.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(fontSize / 2);
    label->SetResizeTextMaxSize(fontSize);
    label->SetColor(colour);
    // Lets a touch on the text through to what lies beneath, so a button's caption does not block
    // the button.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

engine::Button* StandInOverlay::AddButton(engine::Transform* parent, const std::string& name,
                                          const std::string& caption, const glm::vec2& anchor,
                                          const glm::vec2& size, const engine::Color& fill,
                                          std::function<void()> onClick) {
    engine::GameObject* go = engine::UIObjects::Create(name, parent);
    engine::RectTransform* rt = Rect(go);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    // The image gives the button its visible face and the area that can be hit, since the caption
    // takes no touches.
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(engine::BuiltinSprites::Get("panel"));
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(fill);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(engine::Action<>(std::move(onClick)));
    // The caption's font is half the button's height, with the fraction cut off: a height of 75
    // gives 37, and AddLabel may shrink it to 18.
    AddLabel(go->transform(), caption, static_cast<int32_t>(size.y * 0.5f), {0.0f, 0.0f}, {1.0f, 1.0f},
             engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    return button;
}

} // namespace sdk

// Stands in this source file because the seam needs the complete State, which the header only
// declares.
HEXISLE_SEAM(sdk::StandInOverlay::State);
