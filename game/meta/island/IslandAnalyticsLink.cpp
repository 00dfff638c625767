/*
 * Keeps one shared link in a function-local static and hands out a do-nothing base object while
 * that slot is empty, so callers always get a usable reference.
 */
#include "game/meta/island/IslandAnalyticsLink.h"

namespace game {
namespace {

std::shared_ptr<IslandAnalyticsLink>& Installed() {
    static std::shared_ptr<IslandAnalyticsLink> link;
    return link;
}

} // namespace

IslandAnalyticsLink& IslandAnalyticsLink::Current() {
    static IslandAnalyticsLink base;
    return Installed() ? *Installed() : base;
}

void IslandAnalyticsLink::Install(std::shared_ptr<IslandAnalyticsLink> InLink) {
    Installed() = std::move(InLink);
}

} // namespace game
