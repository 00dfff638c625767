// Application-wide settings and facts: frame pacing (target frame rate, vertical sync), data
// folders, version and platform, focus; the display with its modes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, WindowsPlayer, OSXPlayer };

class Application {
public:
    // -1 runs as fast as vertical sync allows.
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t fps);
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();
    static void SetIdentifier(std::string id);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isFocused();
    static void SetFocused(bool focused);
    static bool isEditor() { return false; }
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::Application::State>::Reset().
    struct State;
};

class QualitySettings {
public:
    static int32_t vSyncCount();
    static void SetVSyncCount(int32_t count);
};

struct RefreshRate {
    uint32_t numerator = 60;
    uint32_t denominator = 1;
    double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
    friend bool operator==(const RefreshRate& a, const RefreshRate& b) {
        return a.numerator == b.numerator && a.denominator == b.denominator;
    }
};

struct Resolution {
    int32_t width = 0;
    int32_t height = 0;
    RefreshRate refreshRateRatio;
};

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    // The display modes the display lists, in its order.
    static const std::vector<Resolution>& resolutions();
    static Resolution currentResolution();
    static FullScreenMode fullScreenMode();
    static void SetResolution(int32_t width, int32_t height, FullScreenMode mode, RefreshRate preferred);
    // The last mode asked for through SetResolution, for the platform layer and tests.
    static const Resolution& requestedResolution();
    static int32_t resolutionRequests();

    // Set by the platform layer (the window) or by tests.
    static void SetSize(int32_t width, int32_t height);
    static void SetDisplayModes(std::vector<Resolution> modes);
    static void SetDpi(float dpi);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::Screen::State>::Reset().
    struct State;
};

} // namespace engine
