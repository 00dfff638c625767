/*
 * Holds the installed link in a function's static pointer that is never null, which is why Current
 * can dereference it unchecked.
 */
#include "game/shell/events/LevelProgressLink.h"

namespace game {
namespace {

std::shared_ptr<LevelProgressLink>& Installed() {
    static std::shared_ptr<LevelProgressLink> link = std::make_shared<LevelProgressLink>();
    return link;
}

} // namespace

LevelProgressLink& LevelProgressLink::Current() {
    return *Installed();
}

void LevelProgressLink::Install(std::shared_ptr<LevelProgressLink> InLink) {
    // The old link loses this owner here, so a reference kept from Current may dangle afterwards.
    Installed() = InLink ? std::move(InLink) : std::make_shared<LevelProgressLink>();
}

} // namespace game
