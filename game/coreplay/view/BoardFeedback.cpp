#include "game/coreplay/view/BoardFeedback.h"

#include "game/shell/audio/AudioManager.h"

namespace game {

void BoardFeedback::PlaySound(SoundId InSound) {
    // The game makes its audio manager at start-up; a board without one (a tool, a layout test)
    // stays silent rather than making one.
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySound(InSound, false);
}

void BoardFeedback::DoVibratorLong() {}

void BoardFeedback::AddTouchMask() {}

void BoardFeedback::RemoveTouchMask() {}

} // namespace game
