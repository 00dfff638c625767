// Builds a running game: the data folder, the random seed, the engine's start-up hooks (the bundle
// settings with the packed data, the fonts), the language of the run, the render backend and the
// launch scene, whose launcher then walks the start-up steps. The desktop program and the
// end-to-end tests start the game through it and step it frame by frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GLContext;
class Player;
class RenderBackend;
} // namespace engine

namespace game {

enum class RenderMode {
    None,           // the null backend: frames are built but nothing is drawn
    Headless,       // a GL context of its own with no window (the software rasteriser)
    CurrentContext, // the GL context the platform made current (the window)
};

struct GameAppOptions {
    // The persistent data folder; empty for the user's data folder.
    std::string dataDir;
    std::optional<int64_t> seed;
    // A language code or locale for this run only; empty for the stored or the system language.
    std::string lang;
    // Where remote bundles come from: a folder of remote bundles, a server address, or empty for
    // the asset lists' own head address; unset, the build's own folder of remote bundles.
    std::optional<std::string> contentRoot;
    RenderMode render = RenderMode::None;
    // With Headless: fail when no GL context can be made instead of going on without drawing.
    bool requireDrawing = false;
    // The screen size until a platform reports its own (no window, or before it opens).
    int32_t screenWidth = 540;
    int32_t screenHeight = 960;
    // Whether the desktop stand-ins of the phone's SDKs (the consent form, adverts, the banner) show
    // over the game; off, they run unseen and take no touch.
    bool standInsOnScreen = true;
};

enum class StartFailure { None, DataFolder, UnknownLanguage, Drawing, LaunchScene };

class GameApp {
public:
    explicit GameApp(GameAppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Prepares the run and the player and builds the launch scene; its launcher walks the start-up
    // steps in the frames that follow. False with failure() and error() when the run cannot start.
    bool Start();
    StartFailure failure() const { return failure_; }
    const std::string& error() const { return error_; }

    // One frame of realDelta seconds (the real time since the last frame, or a test's fake clock).
    void Step(double realDelta);
    // True once the start-up steps have ended (the first screen or the welcome screen is on its way).
    bool ready() const;

    engine::Player& player() { return *player_; }
    engine::RenderBackend& renderBackend();
    const std::string& dataFolder() const { return dataFolder_; }
    bool quitRequested() const;
    // The quit report to every component, then the world, the backend and the run's managers are
    // torn down. Safe twice.
    void Quit();

    // $XDG_DATA_HOME/hexisle, else ~/.local/share/hexisle, else ./hexisle-data.
    static std::string DefaultDataFolder();
    // Every component type a screen template may name, in the prefab type registry.
    static void RegisterComponentTypes();
    // The launch scene's template in the built-in resources.
    static constexpr const char* LAUNCH_SCENE_PATH_S = "Scenes/Launch";

private:
    bool Fail(StartFailure failure, std::string error);
    bool StartRendering();
    bool BuildLaunchScene();

    GameAppOptions options_;
    std::string dataFolder_;
    StartFailure failure_ = StartFailure::None;
    std::string error_;
    std::unique_ptr<engine::GLContext> context_;
    std::unique_ptr<engine::Player> player_;
    bool quit_ = false;
};

} // namespace game
