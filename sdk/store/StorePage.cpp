/*
 * Logs each store intent as one line of text in a shared state and then, when the configuration
 * asks for it, throws instead of returning.
 */
#include "sdk/store/StorePage.h"

#include <stdexcept>

#include "engine/core/SeamImpl.h"

namespace sdk {

struct StoreIntent::State {
    StoreIntentConfig config;
    std::vector<std::string> intents;
};

namespace {

StoreIntent::State& Held() {
    return engine::Seam<StoreIntent::State>::Get();
}

} // namespace

void StoreIntent::StartActivity(const std::string& action, const std::string& data, const std::string& package) {
    State& s = Held();
    s.intents.push_back(action + " " + data + " " + package);
    // Thrown after the record is made, so Calls also lists the intents that failed.
    if (s.config.raises) throw std::runtime_error(s.config.raiseText);
}

void StoreIntent::SetConfig(StoreIntentConfig config) {
    Held().config = std::move(config);
}

std::vector<std::string> StoreIntent::Calls() {
    return Held().intents;
}

} // namespace sdk

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(sdk::StoreIntent::State);
