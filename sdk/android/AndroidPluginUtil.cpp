/*
 * Answers plugin calls from one configuration and appends them to one log, both held in a single
 * seam state behind a mutex. The configuration is built lazily: the first Config() reads the
 * settings asset unless SetConfig came earlier, and later calls reuse it. Methods that record and
 * then read take the lock twice in turn, never nested, because the mutex is not recursive.
 */
#include "sdk/android/AndroidPluginUtil.h"

#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

struct AndroidPluginUtil::State {
    std::mutex mutex;
    // Null until the first Config() or SetConfig(); null is what triggers the settings read.
    std::unique_ptr<AndroidPluginConfig> config;
    std::vector<std::string> calls;
};

namespace {
using PluginState = AndroidPluginUtil::State;

PluginState& Held() {
    return engine::Seam<AndroidPluginUtil::State>::Get();
}

AndroidPluginConfig FromSettings() {
    AndroidPluginConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/AndroidPlugin");
    // Without a settings object the plugin counts as unbindable, although the struct's own default
    // is available.
    if (settings == nullptr || !settings->data().is_object()) {
        engine::Log::Warning("Sdk/AndroidPlugin settings missing: the plugin classes cannot be bound");
        config.available = false;
        return config;
    }
    const nlohmann::json& d = settings->data();
    try {
        // An absent key keeps the struct's default; a key of the wrong type throws and lands in
        // the catch below.
        config.available = d.value("available", config.available);
        config.mcc = d.value("mcc", config.mcc);
        config.android13OrNewer = d.value("android13OrNewer", config.android13OrNewer);
        config.answersAdvertisingId = d.value("answersAdvertisingId", config.answersAdvertisingId);
        config.advertisingId = d.value("advertisingId", config.advertisingId);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/AndroidPlugin settings: a field has the wrong type: ") +
                           e.what());
        // Fields already read are dropped too, so a half-read asset is not used.
        return AndroidPluginConfig{.available = false};
    }
    return config;
}

} // namespace

const AndroidPluginConfig& AndroidPluginUtil::Config() {
    PluginState& s = Held();
    std::lock_guard lock(s.mutex);
    // FromSettings runs under the lock, so it must not call Config() or RecordCall(), which lock
    // the same mutex. The returned reference holds only until SetConfig or a reset replaces the
    // object.
    if (!s.config) s.config = std::make_unique<AndroidPluginConfig>(FromSettings());
    return *s.config;
}

void AndroidPluginUtil::SetConfig(AndroidPluginConfig config) {
    PluginState& s = Held();
    std::lock_guard lock(s.mutex);
    s.config = std::make_unique<AndroidPluginConfig>(std::move(config));
}

std::vector<std::string> AndroidPluginUtil::Calls() {
    PluginState& s = Held();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

void AndroidPluginUtil::RecordCall(std::string call) {
    PluginState& s = Held();
    std::lock_guard lock(s.mutex);
    s.calls.push_back(std::move(call));
}

bool AndroidPluginUtil::Bind() {
    return Config().available;
}

std::string AndroidPluginUtil::GetMcc() {
    RecordCall("GetMcc()");
    return Config().mcc;
}

void AndroidPluginUtil::setVibrator(int32_t interval, int32_t strength) {
    RecordCall("setVibrator(" + std::to_string(interval) + "," + std::to_string(strength) + ")");
}

bool AndroidPluginUtil::IsAndroid13OrNewer() {
    RecordCall("IsAndroid13OrNewer()");
    return Config().android13OrNewer;
}

void AndroidPluginUtil::showGDPRDialog() {
    RecordCall("showGDPRDialog()");
}

} // namespace sdk

HEXISLE_SEAM(sdk::AndroidPluginUtil::State);
