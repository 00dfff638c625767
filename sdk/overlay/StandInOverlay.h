// What the stand-in SDKs draw over the game on the desktop, as a phone's SDK would draw its own
// window: a full-screen overlay canvas above every screen of the game that takes all touches, with a
// card, labels and buttons; and a strip along the bottom edge that takes only its own touches. Off
// the screen, the same canvases exist but draw nothing and take no touch.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace sdk {

class StandInOverlay {
public:
    // Above the game's own canvases, masks and tips.
    static constexpr int32_t kSortingOrder = 32000;

    // Whether the stand-ins show on the screen (the default) or run unseen: their canvases are off,
    // and what only a tap could end ends by itself.
    static bool OnScreen();
    static void SetOnScreen(bool onScreen);

    // A full-screen overlay canvas named `name` that swallows every touch.
    static engine::GameObject* CreateFullScreen(const std::string& name, const engine::Color& shade);
    // A strip `heightPixels` tall along the bottom edge of the screen.
    static engine::GameObject* CreateBottomStrip(const std::string& name, float heightPixels,
                                                 const engine::Color& fill);
    // A rounded card centred in `parent`, `size` in pixels.
    static engine::GameObject* AddCard(engine::Transform* parent, const glm::vec2& size, const engine::Color& fill);
    // A label filling its parent's rect from `anchorMin` to `anchorMax`.
    static engine::Text* AddLabel(engine::Transform* parent, const std::string& text, int32_t fontSize,
                                  const glm::vec2& anchorMin, const glm::vec2& anchorMax, const engine::Color& colour);
    // A button of `size` pixels with its centre at `anchor` of the parent, labelled `caption`.
    static engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                                     const glm::vec2& anchor, const glm::vec2& size, const engine::Color& fill,
                                     std::function<void()> onClick);

    struct State;
};

} // namespace sdk
