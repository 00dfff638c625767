/*
 * Holds the one installed link in a function-local static that starts as the silent base, so
 * Current can return a reference without a null check.
 */
#include "game/coreplay/model/LevelAnalyticsLink.h"

namespace game {
namespace {

std::shared_ptr<LevelAnalyticsLink>& Installed() {
    static std::shared_ptr<LevelAnalyticsLink> link = std::make_shared<LevelAnalyticsLink>();
    return link;
}

} // namespace

LevelAnalyticsLink& LevelAnalyticsLink::Current() {
    return *Installed();
}

void LevelAnalyticsLink::Install(std::shared_ptr<LevelAnalyticsLink> InLink) {
    Installed() = InLink ? std::move(InLink) : std::make_shared<LevelAnalyticsLink>();
}

} // namespace game
