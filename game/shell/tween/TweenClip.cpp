/*
 * Drives a tween by the sequence's clock: PlayClip adds the difference between the given time and
 * the tween's own, and the finished flag turns later calls into nothing.
 */
#include "game/shell/tween/TweenClip.h"

namespace game {

bool TweenClip::DropIfDead() {
    if (!tween->CheckDestroyed()) return false;
    finished = true;
    return true;
}

void TweenClip::PlayClip(float time) {
    if (finished || DropIfDead()) return;
    tween->SetFromCurValueStart(true);
    tween->AccumulationTime(time - tween->curTime());
    tween->DoUpdate(tween->GetCureentProgress());
}

void TweenClip::DoComplete() {
    if (finished || DropIfDead()) return;
    tween->SetFromCurValueStart(true);
    tween->DoComplete();
    finished = true;
}

} // namespace game
