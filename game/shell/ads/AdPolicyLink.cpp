/*
 * Keeps the installed ad policy as a pointer it does not own, and answers with a plain base object
 * while none is set.
 */
#include "game/shell/ads/AdPolicyLink.h"

namespace game {
namespace {

AdPolicyLink*& Installed() {
    static AdPolicyLink* policy = nullptr;
    return policy;
}

} // namespace

AdPolicyLink& AdPolicyLink::Current() {
    static AdPolicyLink none;
    AdPolicyLink* policy = Installed();
    return policy != nullptr ? *policy : none;
}

void AdPolicyLink::Install(AdPolicyLink* InPolicy) {
    Installed() = InPolicy;
}

} // namespace game
