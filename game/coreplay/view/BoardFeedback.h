// What the board asks of the screens around it: the sounds and the vibration it plays (a nut
// lifts, lands and hits, a bolt is completed) and the counted touch block of a winning pour.
#pragma once

#include <cstdint>

namespace game {

enum class BoardSound : int32_t { NutUp, NutDown, NutHit, NutComplete };

class BoardFeedback {
public:
    static void PlaySound(BoardSound InSound);
    static void DoVibratorLong();
    static void AddTouchMask();
    static void RemoveTouchMask();
};

} // namespace game
