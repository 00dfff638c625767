// Lists and clears the clips of an animation component, with scratch lists from the pool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"

namespace game {

class AnimationClipUtil {
public:
    // Removes the clip of every state; an absent component is ignored.
    static void RemoveAllClip(engine::Animation* InAnim);
    // Fills the list with the names of the states' clips, in the component's order. An empty
    // list is taken from the pool (the caller gives it back); without a component the list is
    // dropped and an error is written.
    static void GetAllClipName(engine::Animation* InAnim,
                               std::unique_ptr<std::vector<std::string>>& InRefList);
};

} // namespace game
