// What the board asks of the shell around it: the sounds it plays (a nut lifts, lands and hits, a
// bolt is completed), the vibration of a completed bolt and the counted touch block of a winning
// pour.
#pragma once

#include "game/shell/audio/SoundId.h"

namespace game {

class BoardFeedback {
public:
    static void PlaySound(SoundId InSound);
    static void DoVibratorLong();
    static void AddTouchMask();
    static void RemoveTouchMask();
};

} // namespace game
