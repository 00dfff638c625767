#include "game/coreplay/view/BoardFeedback.h"

namespace game {

void BoardFeedback::PlaySound(BoardSound /*InSound*/) {}

void BoardFeedback::DoVibratorLong() {}

void BoardFeedback::AddTouchMask() {}

void BoardFeedback::RemoveTouchMask() {}

} // namespace game
