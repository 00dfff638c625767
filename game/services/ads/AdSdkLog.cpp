/*
 * Prefixes the ad layer's messages with its tag and hands them to the engine log; the tagged forms
 * also read the mediation in use from the ad configuration on each call.
 */
#include "game/services/ads/AdSdkLog.h"

#include "engine/log/Log.h"
#include "game/services/ads/ADConfig.h"

namespace game {

const char* MediationTypeName(MediationType type) {
    switch (type) {
    case MediationType::MAX:
        return "MAX";
    case MediationType::IronSource:
        return "IronSource";
    case MediationType::LevelPlay:
        return "LevelPlay";
    }
    // Covers a value no case names, so the tag is always built from a valid string.
    return "Unknown";
}

namespace {

std::string Tagged(const std::string& msg) {
    return std::string(AdSdkLog::Unique_Tag) + MediationTypeName(ADConfig::MediType()) + ": " + msg;
}

} // namespace

void AdSdkLog::Log(const std::string& msg) {
    engine::Log::Info(Tagged(msg));
}

void AdSdkLog::LogError(const std::string& msg) {
    engine::Log::Error(Tagged(msg));
}

// Does not consult the ad configuration, unlike the other two.
void AdSdkLog::PureLog(const std::string& msg) {
    engine::Log::Info(std::string(Unique_Tag) + ": " + msg);
}

} // namespace game
