/*
 * Holds the one analytics link in use, starting with the base that does nothing.
 */
#include "game/meta/assets/MetaAnalyticsLink.h"

namespace game {
namespace {

std::shared_ptr<MetaAnalyticsLink>& Installed() {
    static std::shared_ptr<MetaAnalyticsLink> link = std::make_shared<MetaAnalyticsLink>();
    return link;
}

} // namespace

MetaAnalyticsLink& MetaAnalyticsLink::Current() {
    return *Installed();
}

void MetaAnalyticsLink::Install(std::shared_ptr<MetaAnalyticsLink> InLink) {
    // Never stores null, since Current dereferences the pointer unchecked.
    Installed() = InLink ? std::move(InLink) : std::make_shared<MetaAnalyticsLink>();
}

} // namespace game
