#include "game/coreplay/view/BoardFeedback.h"

#include "game/shell/audio/AudioManager.h"
#include "game/shell/settings/VibrateHelper.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void BoardFeedback::PlaySound(BoardSound InSound) {
    SoundId id = SoundId::nut_up;
    switch (InSound) {
    case BoardSound::NutUp: id = SoundId::nut_up; break;
    case BoardSound::NutDown: id = SoundId::nut_down; break;
    case BoardSound::NutHit: id = SoundId::nut_hit; break;
    case BoardSound::NutComplete: id = SoundId::nut_complete; break;
    }
    AudioManager::Instance()->PlaySound(id);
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
