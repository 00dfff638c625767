/*
 * Holds the application, quality and display settings in two state objects, reached through
 * engine::Seam by the static accessors. The setters only store values; putting them into effect is
 * left to whoever reads them. QualitySettings has no state of its own: its sync count lives in
 * Application's, so resetting that resets both. The display size has two writers, SetResolution
 * for requests and SetSize for plain size reports, and currentResolution combines what they leave
 * behind.
 */
#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/SeamImpl.h"

namespace engine {

struct Application::State {
    int32_t targetFrameRate = -1;
    int32_t vSyncCount = 1;
    std::string persistentDataPath = ".";
    std::string streamingAssetsPath = ".";
    std::string version = "1.0.0";
    std::string identifier = "com.hexisle.game";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool focused = true;
};

namespace {
using AppState = Application::State;
AppState& App() {
    return engine::Seam<Application::State>::Get();
}

} // namespace

struct Screen::State {
    int32_t width = 540;
    int32_t height = 960;
    float dpi = 96.0f;
    // One mode of the same size as the default width and height, so the list and the size agree
    // before a platform layer has reported anything.
    std::vector<Resolution> modes{{540, 960, {60, 1}}};
    FullScreenMode mode = FullScreenMode::Windowed;
    Resolution requested;
    int32_t requests = 0;
};

namespace {
using ScreenState = Screen::State;
ScreenState& Scr() {
    return engine::Seam<Screen::State>::Get();
}
} // namespace

int32_t Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t fps) { App().targetFrameRate = fps; }
// Returns a reference into the shared state, so a later set shows through it; copy the string to
// keep the old value.
const std::string& Application::persistentDataPath() { return App().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { App().persistentDataPath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return App().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { App().streamingAssetsPath = std::move(path); }
const std::string& Application::version() { return App().version; }
void Application::SetVersion(std::string version) { App().version = std::move(version); }
const std::string& Application::identifier() { return App().identifier; }
void Application::SetIdentifier(std::string id) { App().identifier = std::move(id); }
RuntimePlatform Application::platform() { return App().platform; }
void Application::SetPlatform(RuntimePlatform platform) { App().platform = platform; }
bool Application::isFocused() { return App().focused; }
void Application::SetFocused(bool focused) { App().focused = focused; }

int32_t QualitySettings::vSyncCount() { return App().vSyncCount; }
// Out-of-range counts are pulled to the nearest end: 7 is stored as 4 and -1 as 0.
void QualitySettings::SetVSyncCount(int32_t count) { App().vSyncCount = std::clamp(count, 0, 4); }

int32_t Screen::width() { return Scr().width; }
int32_t Screen::height() { return Scr().height; }
float Screen::dpi() { return Scr().dpi; }
const std::vector<Resolution>& Screen::resolutions() { return Scr().modes; }
Resolution Screen::currentResolution() {
    Resolution r{Scr().width, Scr().height, {60, 1}};
    // The rate is chosen by rising priority: 60/1, then the last listed mode, then the last
    // request. With modes at 60 and 120 the answer is 120; after a SetResolution preferring 30/1
    // it is 30, even if SetSize has since changed the size.
    if (!Scr().modes.empty()) r.refreshRateRatio = Scr().modes.back().refreshRateRatio;
    if (Scr().requests > 0) r.refreshRateRatio = Scr().requested.refreshRateRatio;
    return r;
}
FullScreenMode Screen::fullScreenMode() { return Scr().mode; }
void Screen::SetResolution(int32_t width, int32_t height, FullScreenMode mode, RefreshRate preferred) {
    ScreenState& s = Scr();
    // The request is not matched against the listed modes, and the new size is readable at once.
    // The counter rises even for a repeat of the same mode, so a reader can tell a second request
    // from none.
    s.requested = Resolution{width, height, preferred};
    s.mode = mode;
    s.width = width;
    s.height = height;
    ++s.requests;
}
const Resolution& Screen::requestedResolution() { return Scr().requested; }
int32_t Screen::resolutionRequests() { return Scr().requests; }
// Leaves the request and its counter alone, so a size report is not mistaken for a new request.
void Screen::SetSize(int32_t width, int32_t height) {
    Scr().width = width;
    Scr().height = height;
}
void Screen::SetDisplayModes(std::vector<Resolution> modes) { Scr().modes = std::move(modes); }
void Screen::SetDpi(float dpi) { Scr().dpi = dpi; }

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::Application::State);
// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::Screen::State);
