/*
 * Holds one run's ad state in a resettable seam; Reset also drops the ad configuration, so neither
 * outlives the run.
 */
#include "game/services/ads/AdRunState.h"

#include "engine/core/SeamImpl.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/BaseBAD.h"

HEXISLE_SEAM(game::AdRunState);

namespace game {

// Defined here because destroying curBAD needs the complete BaseBAD, which the header only
// forward-declares.
AdRunState::AdRunState() = default;
AdRunState::~AdRunState() = default;

AdRunState& AdRunState::Get() {
    return engine::Seam<AdRunState>::Get();
}

void AdRunState::Reset() {
    engine::Seam<AdRunState>::Reset();
    ADConfig::Forget();
}

} // namespace game
