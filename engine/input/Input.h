// Input from the player: the desktop mouse stands for the finger (a held left button is a held
// touch), touches reported by the platform or tests, the scroll wheel, typed text and keys.
// Reports arrive between frames and take effect in the next frame's platform phase, so "down"
// and "up" last exactly one frame. Multi-touch is a switch the game turns off so that only one
// touch at a time reaches it.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int32_t tapCount = 1;
};

enum class KeyCode {
    None,
    Backspace,
    Delete,
    Return,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    A,
    C,
    V,
    X,
    LeftShift,
    LeftControl
};

class Input {
public:
    // The finger a held left mouse button stands for (the event system's id of the mouse pointer).
    static constexpr int32_t kMouseFingerId = -1;

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Pixels from the bottom left of the screen.
    static glm::vec3 mousePosition();
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static glm::vec2 mouseScrollDelta();
    static bool mousePresent() { return true; }
    // Touches this frame, the held left button among them; with multi-touch off at most the first.
    static int32_t touchCount();
    static Touch GetTouch(int32_t index);
    static bool touchSupported() { return true; }
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // True while any key or mouse button is held.
    static bool anyKey();

    // From the platform (the window) or tests; applied at the next frame.
    static void ReportMousePosition(const glm::vec2& pixels);
    static void ReportMouseButton(int32_t button, bool down);
    static void ReportScroll(const glm::vec2& delta);
    static void ReportTouch(int32_t fingerId, TouchPhase phase, const glm::vec2& pixels);
    static void ReportText(const std::string& utf8);
    static void ReportKey(KeyCode key, bool down);
    // Turns the reports into this frame's state; the input system calls it in the platform phase.
    static void BeginFrame();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::Input::State>::Reset().
    struct State;
};

} // namespace engine
