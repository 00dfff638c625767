/*
 * Holds the link in a function-local static that is never null: installing none stores a fresh
 * base link, so Current can dereference it unchecked.
 */
#include "game/coreplay/level/CoreplayMetaLink.h"

namespace game {
namespace {

std::shared_ptr<CoreplayMetaLink>& Installed() {
    static std::shared_ptr<CoreplayMetaLink> link = std::make_shared<CoreplayMetaLink>();
    return link;
}

} // namespace

CoreplayMetaLink& CoreplayMetaLink::Current() {
    return *Installed();
}

void CoreplayMetaLink::Install(std::shared_ptr<CoreplayMetaLink> InLink) {
    Installed() = InLink ? std::move(InLink) : std::make_shared<CoreplayMetaLink>();
}

} // namespace game
