/*
 * Writes each SDK call down as a line of text in a shared list, which Calls hands out for
 * inspection. The list and the configuration live in one state object, and its mutex guards access
 * to both. The configuration is read from the settings asset on first use unless one was set
 * before. The dependency check is the one call with an answer, delivered some frames later through
 * the main thread's queue.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/MainThread.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

struct AnalyticsSdk::State {
    std::mutex mutex;
    // Null until the first Config or SetConfig call.
    std::unique_ptr<AnalyticsSdkConfig> config;
    std::vector<std::string> calls;
};

} // namespace sdk

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(sdk::AnalyticsSdk::State);

namespace sdk {
namespace {

AnalyticsSdk::State& Held() {
    return engine::Seam<AnalyticsSdk::State>::Get();
}

void Record(std::string call) {
    AnalyticsSdk::State& s = Held();
    std::lock_guard lock(s.mutex);
    s.calls.push_back(std::move(call));
}

// A missing asset, data that is not an object or an absent field leaves the defaults in place. A
// field of the wrong type throws and ends the reading: with a bad answerFrames, the
// dependenciesAvailable read before it is kept.
AnalyticsSdkConfig FromSettings() {
    AnalyticsSdkConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/AnalyticsSdk");
    if (settings == nullptr || !settings->data().is_object()) return config;
    try {
        config.dependenciesAvailable = settings->data().value("dependenciesAvailable", config.dependenciesAvailable);
        config.answerFrames = settings->data().value("answerFrames", config.answerFrames);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/AnalyticsSdk settings: a field has the wrong type: ") + e.what());
    }
    return config;
}

std::string Text(const AnalyticsSdk::Parameter& p) {
    struct V {
        // The quotes tell the text "5" from the number 5 in the recorded line.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            std::string t = std::to_string(v);
            // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and is cut to
            // "2.5". A whole 3 is cut to "3." first and loses its point in the next step; the
            // point also stops the trimming, so 100 keeps its zeros.
            t.erase(t.find_last_not_of('0') + 1);
            if (!t.empty() && t.back() == '.') t.pop_back();
            return t;
        }
    };
    return p.name + "=" + std::visit(V{}, p.value);
}

} // namespace

const AnalyticsSdkConfig& AnalyticsSdk::Config() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    // Runs with the mutex held, so FromSettings must not call Record or Config: std::mutex cannot
    // be locked again by the same thread.
    if (!s.config) s.config = std::make_unique<AnalyticsSdkConfig>(FromSettings());
    return *s.config;
}

void AnalyticsSdk::SetConfig(AnalyticsSdkConfig config) {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    // Set before the first Config call, this keeps the settings asset from being read at all.
    s.config = std::make_unique<AnalyticsSdkConfig>(config);
}

std::vector<std::string> AnalyticsSdk::Calls() {
    State& s = Held();
    std::lock_guard lock(s.mutex);
    // The copy is made under the lock, so the caller's list does not change with later calls.
    return s.calls;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "true" : "false") + ")");
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty(" + name + ", " + value + ")");
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    Record("CheckAndFixDependenciesAsync()");
    const AnalyticsSdkConfig config = Config();
    // Status and delay are fixed at the time of the call; a SetConfig while the answer is pending
    // does not alter it.
    const DependencyStatus status =
        config.dependenciesAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    engine::MainThread::PostAfterFrames(config.answerFrames, [answer = std::move(answer), status] {
        // An empty callback is allowed: the call is still recorded, and nothing is invoked.
        if (answer) answer(status);
    });
}

void AnalyticsSdk::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    Record(std::string("SetReportUncaughtExceptionsAsFatal(") + (fatal ? "true" : "false") + ")");
}

// An event "win" with level 3 and mode "hard" is recorded as LogEvent(win, level=3, mode="hard"),
// with the parameters in the order given.
void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::string args = name;
    for (const Parameter& p : parameters)
        args += ", " + Text(p);
    Record("LogEvent(" + args + ")");
}

void AnalyticsSdk::LogEvent(const std::string& name) {
    Record("LogEvent(" + name + ")");
}

} // namespace sdk
