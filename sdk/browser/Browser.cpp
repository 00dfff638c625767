/*
 * Checks a web address, records the request and passes an accepted one to the desktop's opener.
 * OpenURL is the path through it: IsWebAddress decides, the shared state is read and written under
 * the mutex, and the child process is started only after the lock is released. The configuration
 * is loaded by whichever of OpenURL or Config comes first, unless SetConfig already gave one.
 */
#include "sdk/browser/Browser.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

// POSIX leaves this declaration to the program; passing it on lets the opener inherit the game's
// environment.
extern char** environ;

namespace sdk {

struct Browser::State {
    std::mutex mutex;
    std::unique_ptr<BrowserConfig> config;
    std::vector<BrowserCall> calls;
};

namespace {

Browser::State& Held() {
    return engine::Seam<Browser::State>::Get();
}

BrowserConfig FromSettings() {
    BrowserConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/Browser");
    if (settings == nullptr || !settings->data().is_object()) return config;
    // value() returns a temporary here; binding it to a const reference keeps it alive to the end
    // of the function.
    const nlohmann::json& launch = settings->data().value("launch", nlohmann::json(true));
    if (launch.is_boolean()) {
        config.launch = launch.get<bool>();
    } else {
        engine::Log::Error("Sdk/Browser settings: \"launch\" is not a boolean");
    }
    return config;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // Must come first: std::equal reads prefix.size() characters of the text without checking its
    // end.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Starts the opener with the address as its one argument, and reaps it on a thread of its own so
// the game neither waits for it nor keeps a finished child.
void Launch(const std::string& url) {
    // posix_spawnp takes pointers to non-const characters, hence local strings rather than
    // literals.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("The system browser cannot be started: xdg-open is missing");
        return;
    }
    // Detached because destroying a joinable std::thread ends the program; pid is copied since
    // Launch may return first.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

} // namespace

bool Browser::IsWebAddress(const std::string& url) {
    size_t host = 0;
    if (StartsWithNoCase(url, "https://")) {
        host = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        host = 7;
    } else {
        return false;
    }
    if (url.size() <= host || url[host] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 would compare as
        // negative and be refused.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Browser::OpenURL(const std::string& url) {
    const bool accepted = IsWebAddress(url);
    bool launch = false;
    {
        State& s = Held();
        std::lock_guard lock(s.mutex);
        if (!s.config) s.config = std::make_unique<BrowserConfig>(FromSettings());
        s.calls.push_back({url, accepted});
        launch = s.config->launch;
    }
    if (!accepted) {
        engine::Log::Warning("Refused to open an address that is not http(s): " + url);
        return false;
    }
    if (launch) Launch(url);
    // The result reports acceptance and does not depend on launching.
    return true;
}

const BrowserConfig& Browser::Config() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    if (!s.config) s.config = std::make_unique<BrowserConfig>(FromSettings());
    return *s.config;
}

void Browser::SetConfig(BrowserConfig config) {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    s.config = std::make_unique<BrowserConfig>(config);
}

std::vector<BrowserCall> Browser::Calls() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

} // namespace sdk

HEXISLE_SEAM(sdk::Browser::State);
