// hexisle: the desktop program. Reads the command line, starts the game through the start-up
// library, and runs it in a window (or headless for a fixed number of frames) until quit.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/desktop/DesktopPlatform.h"
#include "app/core/GameApp.h"
#include "engine/render/ScreenCapture.h"

namespace {

// An empty optional means the flag was not given, so a seed of 0 still counts as a seed. The plain
// strings cannot tell a missing flag from an empty value.
struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::string dataDir;
    std::string screenshot;
    std::optional<int64_t> seed;
    std::string lang;
    std::optional<std::string> contentRoot;
};

void Usage() {
    std::cout << "usage: hexisle [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--seed N] "
                 "[--lang CODE] [--content-root FOLDER|URL]\n"
                 "  --content-root  where remote bundles come from: a folder of remote bundles (default: the\n"
                 "                  build's own), an https server address, or \"\" for the asset lists' address\n";
}

// Accepts the text only if all of it is a number: for "12x" stoll uses 2 of 3 characters, so the
// result is false although out already holds 12. Text without digits and numbers out of range make
// stoll throw, which also ends as false.
bool ParseInt(const std::string& text, int64_t& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// The conditions do the work from left to right: value() consumes the next argument, then it is
// checked. For "--frames abc" the check fails, no later branch matches, and the last one reports
// the flag. Branches with an empty body have already stored their value in the condition.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument whatever it looks like, so a negative seed works; at the end of
        // the line it fails and leaves i alone.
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
        } else if (a == "--content-root" && value(v)) {
            o.contentRoot = v;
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

// The steady clock does not jump when the system time is changed. Only differences between two
// calls mean anything.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Code 2 is also what main returns for a bad command line.
int ExitCodeFor(game::StartFailure failure) {
    return failure == game::StartFailure::UnknownLanguage ? 2 : 1;
}

// Writes the screenshot asked for, then quits; the exit code of the run.
int Finish(game::GameApp& app, const Options& options) {
    // Captured before Quit, while the app is still running. With no screenshot asked for, this
    // counts as success.
    const bool shot =
        options.screenshot.empty() || engine::ScreenCapture::CaptureScreenshot(options.screenshot);
    app.Quit();
    return shot ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    game::GameAppOptions start;
    start.dataDir = options->dataDir;
    start.seed = options->seed;
    start.lang = options->lang;
    start.contentRoot = options->contentRoot;

    if (options->headless) {
        start.render = game::RenderMode::Headless;
        // A headless run has to be able to draw only when a screenshot will be taken from it.
        start.requireDrawing = !options->screenshot.empty();
        game::GameApp app(std::move(start));
        if (!app.Start()) {
            std::cerr << "hexisle: " << app.error() << "\n";
            return ExitCodeFor(app.failure());
        }
        // One frame by default, none for 0. The fixed step makes game time depend on the frame
        // count alone: 120 frames are 2 seconds.
        const int64_t frames = options->frames.value_or(1);
        for (int64_t i = 0; i < frames && !app.quitRequested(); ++i)
            app.Step(1.0 / 60.0);
        return Finish(app, *options);
    }

    // Declared before the app and therefore destroyed after it, so the window and its context
    // outlive everything the app made with them.
    DesktopPlatform platform;
    std::string error;
    if (!platform.Open("hexisle", 540, 960, error)) {
        std::cerr << "hexisle: cannot open the window: " << error << "\n";
        return 1;
    }
    start.render = game::RenderMode::CurrentContext;
    game::GameApp app(std::move(start));
    if (!app.Start()) {
        std::cerr << "hexisle: " << app.error() << "\n";
        return ExitCodeFor(app.failure());
    }
    // Read after Start, so the time spent starting up does not enter the first step.
    double last = Now();
    int64_t frame = 0;
    while (!app.quitRequested() && (!options->frames || frame < *options->frames)) {
        const double start = Now();
        platform.Poll(app.player());
        // The step is the time between the starts of two frames, so it includes the previous
        // frame's Present and sleep.
        app.Step(start - last);
        last = start;
        platform.Present(app.renderBackend());
        platform.Pace(start, Now());
        ++frame;
    }
    return Finish(app, *options);
}
