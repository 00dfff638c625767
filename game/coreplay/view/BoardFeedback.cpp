#include "game/coreplay/view/BoardFeedback.h"

#include "game/shell/audio/AudioManager.h"
#include "game/shell/settings/VibrateHelper.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void BoardFeedback::PlaySound(SoundId InSound) {
    // The game makes its audio manager at start-up; a board without one (a tool, a layout test)
    // stays silent rather than making one.
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySound(InSound, false);
}

void BoardFeedback::DoVibratorLong() {
    VibrateHelper::DoVibratorLong();
}

// A board shown without the UI manager (a bare board of the tests) has no touch mask to hold.
void BoardFeedback::AddTouchMask() {
    if (UIManager::HasInstance() && UIManager::Instance()->IsReady()) UIManager::Instance()->AddTouchMask();
}

void BoardFeedback::RemoveTouchMask() {
    if (UIManager::HasInstance() && UIManager::Instance()->IsReady()) UIManager::Instance()->RemoveTouchMask();
}

} // namespace game
