/*
 * Looks the clip up first and calls Play only when GetClip finds one.
 */
#include "game/framework/ui/AnimPlayUtil.h"

namespace game {

bool AnimPlayUtil::TryPlay(const engine::Ref<engine::Animation>& InAni, std::string_view InClipName) {
    if (InAni->GetClip(InClipName) == nullptr) return false;
    InAni->Play(InClipName);
    return true;
}

} // namespace game
