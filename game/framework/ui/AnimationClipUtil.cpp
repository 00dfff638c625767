/*
 * Reads an animation component's states into pooled string lists, either to remove each clip by
 * its state name or to give the clips' own names to the caller. RemoveAllClip returns its scratch
 * list to the pool itself.
 */
#include "game/framework/ui/AnimationClipUtil.h"

#include "game/framework/log/LogUtil.h"
#include "game/framework/util/ListPool.h"

namespace game {

void AnimationClipUtil::RemoveAllClip(engine::Animation* InAnim) {
    if (InAnim == nullptr) return;
    std::unique_ptr<std::vector<std::string>> names = ListPool<std::string>::Get();
    // The names are copied out first so that nothing is removed while states() is being walked.
    for (const engine::AnimationState& state : InAnim->states())
        names->push_back(state.name);
    for (const std::string& name : *names)
        InAnim->RemoveClip(name);
    ListPool<std::string>::Release(std::move(names));
}

void AnimationClipUtil::GetAllClipName(engine::Animation* InAnim,
                                       std::unique_ptr<std::vector<std::string>>& InRefList) {
    if (InAnim == nullptr) {
        InRefList.reset();
        LogUtil::LogError("Animation component cannot be null.", LogModule::UtilModule);
        return;
    }
    if (InRefList) {
        InRefList->clear();
    } else {
        InRefList = ListPool<std::string>::Get();
    }
    // The clips' own names, which may differ from the states' names.
    for (const engine::AnimationState& state : InAnim->states())
        if (state.clip) InRefList->push_back(state.clip->name());
}

} // namespace game
