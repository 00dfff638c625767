// Builds a running game: the data folder, the random seed, the bundle settings and the packed data,
// the fonts, the language, the asset lists, the launch scene and the render backend. The desktop
// program and the end-to-end tests start the game through it and step it frame by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GLContext;
class Player;
class RenderBackend;
class Routine;
} // namespace engine

namespace game {

class GameApp;

// Builds what the launch scene shows once the start-up steps have finished.
using FirstScreenBuilder = std::function<void(GameApp&)>;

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
    RenderMode render = RenderMode::None;
    // With Headless: fail when no GL context can be made instead of going on without drawing.
    bool requireDrawing = false;
    // The screen size until a platform reports its own (no window, or before it opens).
    int32_t screenWidth = 540;
    int32_t screenHeight = 960;
    // Empty for the demo screen.
    FirstScreenBuilder firstScreen;
};

enum class StartFailure { None, DataFolder, UnknownLanguage, Drawing };

class GameApp {
public:
    explicit GameApp(GameAppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Prepares the run and the player; the asset lists and the language load in the first frames,
    // then the first screen is built. False with failure() and error() when the run cannot start.
    bool Start();
    StartFailure failure() const { return failure_; }
    const std::string& error() const { return error_; }

    // One frame of realDelta seconds (the real time since the last frame, or a test's fake clock).
    void Step(double realDelta);
    // True once the start-up steps have ended and the first screen is built.
    bool ready() const { return ready_; }

    engine::Player& player() { return *player_; }
    engine::RenderBackend& renderBackend();
    const std::string& dataFolder() const { return dataFolder_; }
    bool quitRequested() const;
    // The quit report to every component, then the world and the backend are torn down. Safe twice.
    void Quit();

    // $XDG_DATA_HOME/hexisle, else ~/.local/share/hexisle, else ./hexisle-data.
    static std::string DefaultDataFolder();
    // Every component type a screen template may name, in the prefab type registry.
    static void RegisterComponentTypes();
    // The demo home screen opened through the UI manager as the Bottom screen, the first screen
    // until the launcher exists.
    static void ShowDemoScreen(GameApp& app);

private:
    bool Fail(StartFailure failure, std::string error);
    bool StartRendering();
    void BuildLaunchScene();
    // The start-up steps that take frames, then the first screen.
    engine::Routine RunStartSteps();

    GameAppOptions options_;
    std::string dataFolder_;
    StartFailure failure_ = StartFailure::None;
    std::string error_;
    bool ready_ = false;
    std::unique_ptr<engine::GLContext> context_;
    std::unique_ptr<engine::Player> player_;
    bool quit_ = false;
};

} // namespace game
