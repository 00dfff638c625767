// The first launch step: the crash reporter and the tween manager, then, one frame later and only
// with privacy consent, the sign-up check, the SDK start and the cold-start event.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class ComplexLaunchStep {
public:
    static engine::Routine Initialize();
    // What waits for the player's consent: run here with consent, else by the welcome screen's Play.
    static void StartConsentedServices();
};

} // namespace game
