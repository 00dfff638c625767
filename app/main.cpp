// hexisle: the desktop program. Parses the command line, sets up the data folder, runs the launch
// scene in a window (or headless for a fixed number of frames) until quit.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/DesktopPlatform.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITypes.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/ui/FrameworkComponentTypes.h"
#include "game/shell/render/ShellRenderTypes.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::string dataDir;
    std::string screenshot;
    std::optional<int64_t> seed;
    std::string lang;
};

void Usage() {
    std::cout << "usage: hexisle [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--seed N] "
                 "[--lang CODE]\n";
}

bool ParseInt(const std::string& text, int64_t& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        int64_t n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && value(v) && ParseInt(v, n) && n >= 0) {
            o.frames = n;
        } else if (a == "--seed" && value(v) && ParseInt(v, n)) {
            o.seed = n;
        } else if (a == "--data-dir" && value(o.dataDir)) {
        } else if (a == "--screenshot" && value(o.screenshot)) {
        } else if (a == "--lang" && value(o.lang)) {
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::cerr << "hexisle: bad argument '" << a << "'\n";
            Usage();
            return std::nullopt;
        }
    }
    return o;
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/hexisle";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/hexisle";
    return "./hexisle-data";
}

// The demo screen from content/, shown until the launcher exists.
void ShowDemoScreen() {
    const std::string path = std::string(HEXISLE_CONTENT_DIR) + "/demo/prefabs/DemoScreen.prefab";
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto prefab = in ? engine::Prefab::FromBytes("DemoScreen", engine::Bytes(text.begin(), text.end()), error)
                     : nullptr;
    if (!prefab) {
        engine::Log::Error("Cannot load the demo screen " + path + ": " +
                           (error.empty() ? "missing" : error));
        return;
    }
    engine::Instantiate(prefab.get());
}

void BuildLaunchScene() {
    // Every component a screen template may name.
    engine::UITypes::Register();
    engine::AnimationTypes::Register();
    game::FrameworkComponentTypes::Register();
    game::ShellRenderTypes::Register();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ShowDemoScreen();
}

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    const std::string dataDir = options->dataDir.empty() ? DefaultDataDir() : options->dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "hexisle: cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    engine::Application::SetPersistentDataPath(dataDir);
    // A run with a seed draws the same random numbers every time.
    if (options->seed) engine::Random::Shared().InitState(static_cast<uint32_t>(*options->seed));
    // Before the first scene: the fonts by language, and the language this run asked for.
    game::FontAssetsSetting::Initilize();
    if (!options->lang.empty() && !game::LocalizationManager::Instance().SetRunLanguage(options->lang)) {
        std::cerr << "hexisle: unknown language '" << options->lang
                  << "' (a code such as en, zh_tw, fil or a locale such as de_DE)\n";
        return 2;
    }

    engine::Player player;
    player.world().ReplaceActiveScene("Launch");
    BuildLaunchScene();

    engine::RenderSystem& render = player.System<engine::RenderSystem>();
    if (options->headless) {
        // The design size at half scale, as the window opens.
        engine::Screen::SetSize(540, 960);
        std::string error;
        std::unique_ptr<engine::GLContext> context = engine::GLContext::CreateHeadless(error);
        if (context) {
            render.SetBackend(std::make_unique<engine::GLBackend>());
        } else if (!options->screenshot.empty()) {
            std::cerr << "hexisle: cannot draw headless: " << error << "\n";
            return 1;
        }
        const int64_t frames = options->frames.value_or(1);
        for (int64_t i = 0; i < frames && !player.quitRequested(); ++i)
            player.Step(1.0 / 60.0);
        const bool shot =
            options->screenshot.empty() || engine::ScreenCapture::CaptureScreenshot(options->screenshot);
        player.Quit();
        render.SetBackend(nullptr);
        return shot ? 0 : 1;
    }

    DesktopPlatform platform;
    std::string error;
    if (!platform.Open("hexisle", 540, 960, error)) {
        std::cerr << "hexisle: cannot open the window: " << error << "\n";
        return 1;
    }
    render.SetBackend(std::make_unique<engine::GLBackend>());
    double last = Now();
    int64_t frame = 0;
    while (!player.quitRequested() && (!options->frames || frame < *options->frames)) {
        const double start = Now();
        platform.Poll(player);
        player.Step(start - last);
        last = start;
        platform.Present(render.backend());
        platform.Pace(start, Now());
        ++frame;
    }
    const bool shot =
        options->screenshot.empty() || engine::ScreenCapture::CaptureScreenshot(options->screenshot);
    player.Quit();
    render.SetBackend(nullptr);
    return shot ? 0 : 1;
}
