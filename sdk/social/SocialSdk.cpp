/*
 * Keeps a call log, a configuration and an initialised flag in one mutex-guarded state. Calls that
 * stand for SDK actions turn their arguments into text and append it to the log, which Calls hands
 * out as a copy. Init also reads the configuration and posts its answer to the main thread some
 * frames later; that answer sets the flag if the configuration says success. The configuration
 * comes from the settings asset on first use, unless SetConfig has put one in place before.
 */
#include "sdk/social/SocialSdk.h"

#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/MainThread.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

struct SocialSdk::State {
    std::mutex mutex;
    std::unique_ptr<SocialSdkConfig> config;
    std::vector<std::string> calls;
    bool initialized = false;
    std::function<void(bool)> onHideUnity;
};

} // namespace sdk

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(sdk::SocialSdk::State);

namespace sdk {
namespace {

SocialSdk::State& Held() {
    return engine::Seam<SocialSdk::State>::Get();
}

// Takes the mutex itself, and the mutex is not recursive, so a caller must not hold it.
void Record(std::string call) {
    SocialSdk::State& s = Held();
    std::lock_guard lock(s.mutex);
    s.calls.push_back(std::move(call));
}

SocialSdkConfig FromSettings() {
    SocialSdkConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/SocialSdk");
    if (settings == nullptr || !settings->data().is_object()) return config;
    try {
        config.initSucceeds = settings->data().value("initSucceeds", config.initSucceeds);
        // Read after initSucceeds, so a wrong type here keeps the value already read and leaves
        // answerFrames at 2, while a wrong type there skips this line. A missing key just gives
        // the default.
        config.answerFrames = settings->data().value("answerFrames", config.answerFrames);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/SocialSdk settings: a field has the wrong type: ") + e.what());
    }
    return config;
}

// Options "A" and "B" with 1 and 2 give "[A,B], 1, 2"; no options give "[], 1, 2".
std::string OptionsText(const std::vector<std::string>& options, int32_t country, int32_t state) {
    std::string list = "[";
    for (size_t i = 0; i < options.size(); ++i)
        list += (i > 0 ? "," : "") + options[i];
    return list + "], " + std::to_string(country) + ", " + std::to_string(state);
}

} // namespace

const SocialSdkConfig& SocialSdk::Config() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    if (!s.config) s.config = std::make_unique<SocialSdkConfig>(FromSettings());
    return *s.config;
}

void SocialSdk::SetConfig(SocialSdkConfig config) {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    s.config = std::make_unique<SocialSdkConfig>(config);
}

std::vector<std::string> SocialSdk::Calls() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

bool SocialSdk::IsInitialized() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    return s.initialized;
}

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    Record("Init()");
    const SocialSdkConfig config = Config();
    {
        State& s = Held();
        std::lock_guard lock(s.mutex);
        s.onHideUnity = std::move(onHideUnity);
    }
    engine::MainThread::PostAfterFrames(config.answerFrames, [onInitComplete = std::move(onInitComplete), ok = config.initSucceeds] {
        // On failure the flag stays as it was and the handler still runs, so the handler has to
        // ask IsInitialized for the outcome.
        if (ok) {
            State& s = Held();
            std::lock_guard lock(s.mutex);
            s.initialized = true;
        }
        // The lock's scope has ended by now, so the handler can call IsInitialized or Calls
        // without deadlock.
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdk::ActivateApp() {
    Record("ActivateApp()");
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int32_t country, int32_t state) {
    Record("SetDataProcessingOptions(" + OptionsText(options, country, state) + ")");
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Record(std::string("SetAdvertiserTrackingEnabled(") + (enabled ? "true" : "false") + ")");
}

void SocialSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
    Record(std::string("SetAdvertiserIDCollectionEnabled(") + (enabled ? "true" : "false") + ")");
}

void SocialSdk::LogAppEvent(const std::string& name, const std::map<std::string, std::string>* parameters) {
    std::string args = name;
    // Null and an empty map both log the name alone. The map's key order makes the text
    // repeatable, as in "LogAppEvent(win, a=1, b=2)".
    if (parameters != nullptr)
        for (const auto& [k, v] : *parameters)
            args += ", " + k + "=" + v;
    Record("LogAppEvent(" + args + ")");
}

void SocialSdk::AdSettingsSetDataProcessingOptions(const std::vector<std::string>& options, int32_t country,
                                                   int32_t state) {
    Record("AdSettings.SetDataProcessingOptions(" + OptionsText(options, country, state) + ")");
}

} // namespace sdk
