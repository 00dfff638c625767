// The desktop window: SDL2 with an OpenGL context. Turns window events into the player's life-cycle
// reports (focus, minimise as pause, restore as resume, close as quit) and paces frames.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Input.h"

struct SDL_Window;

namespace engine {
class Player;
class RenderBackend;
} // namespace engine

class DesktopPlatform {
public:
    DesktopPlatform() = default;
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    bool Open(const std::string& title, int32_t width, int32_t height, std::string& error);
    // Reads the window's events into the player's reports.
    void Poll(engine::Player& player);
    // Shows the frame the backend drew last.
    void Present(engine::RenderBackend& backend);
    // Sleeps what is left of the frame for the target frame rate (-1: vertical sync alone paces).
    void Pace(double frameStartSeconds, double nowSeconds) const;

private:
    static engine::KeyCode KeyFor(int32_t sym);
    void ReportMouse(int32_t x, int32_t y);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool minimised_ = false;
};
