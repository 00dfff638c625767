/*
 * Takes the x scale at construction as the start, 1 without a transform; each write reads y and z
 * afresh, keeping changes made meanwhile.
 */
#include "game/shell/tween/TweenScaleX.h"

namespace game {

TweenScaleX::TweenScaleX(float endValue, engine::Transform* trans, float interval, engine::Object* owner)
    : TweenToEnd(trans, trans != nullptr ? trans->localScale().x : 1.0f, endValue, interval, owner) {}

void TweenScaleX::Write(const float& x) {
    glm::vec3 s = target_->localScale();
    s.x = x;
    target_->SetLocalScale(s);
}

} // namespace game
