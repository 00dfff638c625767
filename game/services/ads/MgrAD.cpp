#include "game/services/ads/MgrAD.h"

#include "game/services/analytics/MgrFacebook.h"

namespace game {

void MgrAD::OnApplicationPause(bool paused) {
    // Activated at once when the social SDK is up, else once its initialisation completes.
    if (!paused) MgrFacebook::startSDK();
}

} // namespace game
