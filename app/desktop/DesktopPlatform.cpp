/*
 * Opens an SDL window, with or without an OpenGL context, and turns its events into calls on the
 * player and on the engine's static input and screen state. Open has to succeed before the rest is
 * used, since the other steps work on window_. A frame then runs as Poll, the game's own step,
 * Present and Pace. Mouse and finger positions both pass through ToScreen, which scales by the
 * size last stored in engine::Screen, so UpdateScreenSize must follow every resize. A null
 * context_ marks a window without graphics: its size is then read in window coordinates, and
 * Present does nothing.
 */
#include "app/desktop/DesktopPlatform.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/input/Input.h"
#include "engine/render/GLBackend.h"

// The context goes before its window, and both before SDL itself. The null checks also cover an
// Open that failed partway, which leaves what it had created in the members.
DesktopPlatform::~DesktopPlatform() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// On failure returns false with SDL's message in error. Call it once per object: window_ and
// context_ are overwritten without releasing earlier ones.
bool DesktopPlatform::Open(const std::string& title, int32_t width, int32_t height, std::string& error,
                           Graphics graphics) {
    // The mouse is the finger through the engine's input; a touch screen's touches arrive as
    // touches, not also as mouse events.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (graphics == Graphics::None) {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
        if (window_ == nullptr) {
            error = SDL_GetError();
            return false;
        }
        // Gives the engine its size before any event is read, because ToScreen scales by it.
        UpdateScreenSize();
        SDL_StartTextInput();
        return true;
    }
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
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
    // The new context also becomes current on this thread, which the swap interval below needs.
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(engine::QualitySettings::vSyncCount() > 0 ? 1 : 0);
    // The display's modes with their refresh rates, as the frame-rate policy reads them.
    std::vector<engine::Resolution> modes;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL returns a negative count on failure, so the loop then simply does not run.
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode mode{};
        // SDL reports a rate of 0 when it does not know it; such modes are left out. A known rate
        // is stored as a fraction, 60 Hz as 60/1.
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.refresh_rate > 0) {
            modes.push_back({mode.w, mode.h, {static_cast<uint32_t>(mode.refresh_rate), 1}});
        }
    }
    // With no usable mode the engine keeps the list it already has.
    if (!modes.empty()) engine::Screen::SetDisplayModes(std::move(modes));
    UpdateScreenSize();
    SDL_StartTextInput();
    return true;
}

// The drawable size is in pixels and the window size in window coordinates; the two can differ on
// high-density displays. Only a window with a GL context has a drawable to ask for.
void DesktopPlatform::UpdateScreenSize() {
    int w = 0, h = 0;
    if (context_ != nullptr)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    else
        SDL_GetWindowSize(window_, &w, &h);
    engine::Screen::SetSize(w, h);
}

// Scales from window to drawable size and turns y upwards. With a 540x960 window and a 1080x1920
// screen, (0, 0) becomes (1, 1919) and (539, 959) becomes (1079, 1). A window side of 0 gives a
// factor of 1 instead of a division by zero.
glm::vec2 DesktopPlatform::ToScreen(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(wh) : 1.0f;
    // The centre of the pixel under the pointer.
    return {(x + 0.5f) * sx, static_cast<float>(engine::Screen::height()) - (y + 0.5f) * sy};
}

// Takes SDL's layout-dependent key code, so A, C, V and X follow the letters of the user's
// keyboard layout. Both Enter keys, both Shifts and both Controls fold into one engine key each.
engine::KeyCode DesktopPlatform::KeyFor(int32_t sym) {
    using engine::KeyCode;
    switch (sym) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_a: return KeyCode::A;
    case SDLK_c: return KeyCode::C;
    case SDLK_v: return KeyCode::V;
    case SDLK_x: return KeyCode::X;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyCode::LeftControl;
    default: return KeyCode::None;
    }
}

void DesktopPlatform::ReportKey(int32_t sym, bool down, bool repeat) {
    const engine::KeyCode key = KeyFor(sym);
    if (key == engine::KeyCode::None) return;
    if (!repeat) {
        engine::Input::ReportKey(key, down);
        return;
    }
    // A held editing key repeats as the system repeats it, as a new press each time.
    switch (key) {
    case engine::KeyCode::Backspace:
    case engine::KeyCode::Delete:
    case engine::KeyCode::Left:
    case engine::KeyCode::Right:
    case engine::KeyCode::Up:
    case engine::KeyCode::Down:
        // The key is already down when a repeat arrives, so a release has to come first for the
        // press to count as new. Other held keys, such as Return or Escape, count once.
        engine::Input::ReportKey(key, false);
        engine::Input::ReportKey(key, true);
        break;
    default:
        break;
    }
}

// Maps SDL's arbitrary finger ids to small numbers that stay fixed while the finger is down. With
// fingers 0 and 1 down, lifting 0 leaves the other as 1, and the next finger to land gets 0 again.
void DesktopPlatform::ReportFinger(int64_t finger, engine::TouchPhase phase, float x, float y) {
    int32_t id = 0;
    if (phase == engine::TouchPhase::Began) {
        // The lowest number no finger down holds.
        const auto taken = [this](int32_t n) {
            for (const auto& [sdl, held] : fingers_)
                if (held == n) return true;
            return false;
        };
        while (taken(id))
            ++id;
        fingers_[finger] = id;
    } else {
        const auto it = fingers_.find(finger);
        // A move or lift of a finger whose start was not recorded has no number and is dropped.
        if (it == fingers_.end()) return;
        id = it->second;
        // The number was copied above because erasing invalidates the iterator.
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) fingers_.erase(it);
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // SDL gives finger positions as fractions of the window, so 0.5 across a 540-wide window is
    // 270 before ToScreen.
    engine::Input::ReportTouch(id, phase, ToScreen(x * static_cast<float>(ww), y * static_cast<float>(wh)));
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
                // The flag pairs each pause with one resume. SHOWN also comes when the window
                // first appears and RESTORED after leaving the maximised state; without the flag
                // the player would get a resume with no pause before it.
                if (!minimised_) player.ReportPause(true);
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                if (minimised_) player.ReportPause(false);
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEMOTION:
            // The hint in Open only keeps the mouse from producing touches. SDL still derives
            // mouse events from touches and marks them with this id; without the check one finger
            // would be reported twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            engine::Input::ReportMousePosition(
                ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The engine numbers the buttons left 0, right 1, middle 2.
            const int32_t button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            if (button < 0) break;
            // The position goes first, so the press lands where it happened even if no motion
            // event came before it.
            engine::Input::ReportMousePosition(
                ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            engine::Input::ReportMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values with the opposite sign; this undoes it.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            engine::Input::ReportScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        case SDL_TEXTINPUT:
            engine::Input::ReportText(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ReportKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_FINGERDOWN:
            ReportFinger(e.tfinger.fingerId, engine::TouchPhase::Began, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERMOTION:
            ReportFinger(e.tfinger.fingerId, engine::TouchPhase::Moved, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            ReportFinger(e.tfinger.fingerId, engine::TouchPhase::Ended, e.tfinger.x, e.tfinger.y);
            break;
        default:
            break;
        }
    }
}

void DesktopPlatform::Present(engine::RenderBackend& backend) {
    if (context_ == nullptr) return;
    // Set again each frame, so a change of the vertical sync setting takes effect while the game
    // runs.
    SDL_GL_SetSwapInterval(engine::QualitySettings::vSyncCount() > 0 ? 1 : 0);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The backend must know the current window size before its Present below; a backend of another
    // type is not told.
    if (auto* gl = dynamic_cast<engine::GLBackend*>(&backend)) gl->SetWindowSize(w, h);
    // Drawing may have left another framebuffer bound. The clear makes any part of the window the
    // backend leaves undrawn black instead of stale.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    backend.Present();
    SDL_GL_SwapWindow(window_);
}

// Both times must come from the same clock, in seconds. At 60 frames per second, a frame that has
// used 10 ms sleeps about 6.7 ms; one that is late does not sleep, and its delay is not carried
// over.
void DesktopPlatform::Pace(double frameStartSeconds, double nowSeconds) const {
    const int32_t fps = engine::Application::targetFrameRate();
    if (fps <= 0) return;
    const double remaining = 1.0 / fps - (nowSeconds - frameStartSeconds);
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}
