// The desktop window: SDL2 with an OpenGL context. Turns window events into the player's life-cycle
// reports (focus, minimise as pause, restore as resume, close as quit), forwards the mouse, wheel,
// keys, typed text and touch screens to the engine's input, and paces frames.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

struct SDL_Window;

namespace engine {
class Player;
class RenderBackend;
} // namespace engine

class DesktopPlatform {
public:
    enum class Graphics {
        OpenGL, // the game draws into the window
        None,   // a window with no context, for video drivers without GL (the dummy driver of tests)
    };

    DesktopPlatform() = default;
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    bool Open(const std::string& title, int32_t width, int32_t height, std::string& error,
              Graphics graphics = Graphics::OpenGL);
    // Reads the window's events into the player's reports and the engine's input.
    void Poll(engine::Player& player);
    // Shows the frame the backend drew last.
    void Present(engine::RenderBackend& backend);
    // Sleeps what is left of the frame for the target frame rate (-1: vertical sync alone paces).
    void Pace(double frameStartSeconds, double nowSeconds) const;

    // The engine's key for an SDL key code; None for keys the game does not read.
    static engine::KeyCode KeyFor(int32_t sym);
    // A point in window coordinates (from the top left) in the engine's screen pixels (from the
    // bottom left, drawable size).
    glm::vec2 ToScreen(float x, float y) const;

private:
    void ReportKey(int32_t sym, bool down, bool repeat);
    void ReportFinger(int64_t finger, engine::TouchPhase phase, float x, float y);
    void UpdateScreenSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool minimised_ = false;
    // Touch-screen fingers by SDL's id, numbered from 0 as a phone numbers them.
    std::unordered_map<int64_t, int32_t> fingers_;
};
