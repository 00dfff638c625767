#include "app/desktop/DesktopPlatform.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GLBackend.h"

DesktopPlatform::~DesktopPlatform() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool DesktopPlatform::Open(const std::string& title, int32_t width, int32_t height, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(engine::QualitySettings::vSyncCount() > 0 ? 1 : 0);
    // The display's modes with their refresh rates, as the frame-rate policy reads them.
    std::vector<engine::Resolution> modes;
    const int display = SDL_GetWindowDisplayIndex(window_);
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.refresh_rate > 0) {
            modes.push_back({mode.w, mode.h, {static_cast<uint32_t>(mode.refresh_rate), 1}});
        }
    }
    if (!modes.empty()) engine::Screen::SetDisplayModes(std::move(modes));
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    engine::Screen::SetSize(w, h);
    SDL_StartTextInput();
    return true;
}

void DesktopPlatform::Poll(engine::Player& player) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            player.ReportQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                player.ReportFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                player.ReportFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!minimised_) player.ReportPause(true);
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                if (minimised_) player.ReportPause(false);
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(window_, &w, &h);
                engine::Screen::SetSize(w, h);
                break;
            }
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void DesktopPlatform::Present(engine::RenderBackend& backend) {
    SDL_GL_SetSwapInterval(engine::QualitySettings::vSyncCount() > 0 ? 1 : 0);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (auto* gl = dynamic_cast<engine::GLBackend*>(&backend)) gl->SetWindowSize(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    backend.Present();
    SDL_GL_SwapWindow(window_);
}

void DesktopPlatform::Pace(double frameStartSeconds, double nowSeconds) const {
    const int32_t fps = engine::Application::targetFrameRate();
    if (fps <= 0) return;
    const double remaining = 1.0 / fps - (nowSeconds - frameStartSeconds);
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}
