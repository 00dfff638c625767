// One frame's animated values: clips add their sampled values with a weight (cross-fades add two),
// and Apply writes the weighted blend to the objects, blending with the current value where the
// weights add up to less than one. Flags take the value of the heaviest clip.
#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class IAlphaTarget;
class IColorTarget;
class RectTransform;
class Transform;

class AnimationPose {
public:
    // Adds every curve of the clip at clip time `time`, for the tree under `root`. Curves whose
    // object, component or property is missing are skipped.
    void AddClip(const AnimationClip& clip, float time, float weight, GameObject& root);
    // Writes the blended values and empties the pose.
    void Apply();
    bool empty() const { return channels_.empty(); }

private:
    enum class Group {
        Position,
        Euler,
        Scale,
        AnchoredPosition,
        SizeDelta,
        AnchorMin,
        AnchorMax,
        Pivot,
        Color,
        Alpha,
        Active,
        Enabled,
        Custom
    };
    struct Channels {
        std::array<double, 4> sum{};
        std::array<double, 4> weight{};
        std::array<float, 4> heaviest{};
        std::array<float, 4> heaviestWeight{-1.0f, -1.0f, -1.0f, -1.0f};
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        IColorTarget* color = nullptr;
        IAlphaTarget* alpha = nullptr;
        GameObject* object = nullptr;
        Behaviour* behaviour = nullptr;
        Component* component = nullptr;
        const void* custom = nullptr;
    };
    using Key = std::tuple<const void*, Group, const void*>;

    Channels& Slot(const void* target, Group group, const void* custom = nullptr);
    static void Add(Channels& c, int axis, float value, float weight);
    static float Blend(const Channels& c, int axis, float current);
    void AddBinding(const CurveBinding& binding, float value, float weight, GameObject& object);
    static bool RectGroup(std::string_view name, Group& group);
    void ApplyRect(Group group, Channels& c);

    // Few channels per pose: a flat list searched in order beats a tree, and keeps its storage.
    std::vector<std::pair<Key, Channels>> channels_;
};

} // namespace engine
