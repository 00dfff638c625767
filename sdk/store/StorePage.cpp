#include "sdk/store/StorePage.h"

#include <stdexcept>

#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

struct StoreIntent::State {
    StoreIntentConfig config;
    std::vector<std::string> intents;
    std::vector<std::string> opened;
};

namespace {

StoreIntent::State& Held() {
    return engine::Seam<StoreIntent::State>::Get();
}

bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

} // namespace

void StoreIntent::StartActivity(const std::string& action, const std::string& data, const std::string& package) {
    State& s = Held();
    s.intents.push_back(action + " " + data + " " + package);
    if (s.config.raises) throw std::runtime_error(s.config.raiseText);
}

void StoreIntent::SetConfig(StoreIntentConfig config) {
    Held().config = std::move(config);
}

std::vector<std::string> StoreIntent::Calls() {
    return Held().intents;
}

void Browser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("Browser: only http and https addresses are opened");
        return;
    }
    Held().opened.push_back(url);
}

std::vector<std::string> Browser::Calls() {
    return Held().opened;
}

} // namespace sdk

HEXISLE_SEAM(sdk::StoreIntent::State);
