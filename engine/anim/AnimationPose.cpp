/*
 * Gathers weighted curve samples per target property, then writes each blended result once.
 * AddClip samples a clip's curves and finds their objects; AddBinding turns a type and property
 * name into a slot, trying the built-in groups before the registered properties. Samples for the
 * same slot add up across clips, so the calls for one frame must all come before Apply, which
 * mixes in current values, writes and empties the list. Slots hold plain pointers to their
 * targets, so those must stay alive until Apply has run.
 */
#include "engine/anim/AnimationPose.h"

#include <string_view>

#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/IAlphaTarget.h"
#include "engine/anim/IColorTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

namespace {
// "localPosition.y" -> ("localPosition", 1); no or an unknown suffix -> -1.
std::pair<std::string_view, int> SplitAxis(std::string_view property) {
    // The returned name is a view into the caller's string and lives no longer than it. The npos
    // test matters because npos + 2 wraps to 1, which would match a one-letter property with no
    // dot.
    const size_t dot = property.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != property.size()) return {property, -1};
    constexpr std::string_view kAxes = "xyzw";
    constexpr std::string_view kChannels = "rgba";
    const char c = property.back();
    // Both alphabets give the same indices, so "color.g" and "color.y" both mean axis 1, and ".a"
    // and ".w" both mean 3.
    size_t axis = kAxes.find(c);
    if (axis == std::string_view::npos) axis = kChannels.find(c);
    if (axis == std::string_view::npos) return {property, -1};
    return {property.substr(0, dot), static_cast<int>(axis)};
}

Component* FindComponent(GameObject& go, std::string_view type) {
    if (type == go.transform()->TypeName()) return go.transform();
    for (const auto& c : go.components())
        if (!c->IsDestroyed() && type == c->TypeName()) return c.get();
    return nullptr;
}
} // namespace

AnimationPose::Channels& AnimationPose::Slot(const void* target, Group group, const void* custom) {
    // The custom pointer keeps two registered properties of one component apart; the built-in
    // groups leave it null. The returned reference is good only until the next Slot call, since
    // adding an entry can move the whole list.
    const Key key{target, group, custom};
    for (auto& [k, c] : channels_)
        if (k == key) return c;
    return channels_.emplace_back(key, Channels{}).second;
}

void AnimationPose::Add(Channels& c, int axis, float value, float weight) {
    c.sum[axis] += static_cast<double>(value) * weight;
    c.weight[axis] += weight;
    // The comparison is strict, so on equal weights the clip added first keeps the flag. The
    // starting weight of -1 lets the first sample in.
    if (weight > c.heaviestWeight[axis]) {
        c.heaviestWeight[axis] = weight;
        c.heaviest[axis] = value;
    }
}

float AnimationPose::Blend(const Channels& c, int axis, float current) {
    // An axis without samples has weight 0 and keeps its current value. From a total of 1 up, the
    // sum is divided by the weight: 4 and 8 at weight 1 each give 12 / 2 = 6. Below 1 the current
    // value fills the gap: 8 at weight 0.25 over a current 4 gives 4 * 0.75 + 2 = 5.
    const double w = c.weight[axis];
    if (w <= 0.0) return current;
    // The tolerance covers float weights that should add up to 1 but land just under it; otherwise
    // a trace of the old value would leak in.
    if (w >= 1.0 - 1e-6) return static_cast<float>(c.sum[axis] / w);
    return static_cast<float>(current * (1.0 - w) + c.sum[axis]);
}

void AnimationPose::AddClip(const AnimationClip& clip, float time, float weight, GameObject& root) {
    // A faded-out clip must not create slots, or its flags could still be written by Apply.
    if (weight <= 0.0f) return;
    for (const CurveBinding& b : clip.curves()) {
        Transform* at = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
        if (at == nullptr) continue;
        AddBinding(b, b.curve.Evaluate(time), weight, *at->gameObject());
    }
}

void AnimationPose::AddBinding(const CurveBinding& b, float value, float weight, GameObject& go) {
    // The object itself is not in its component list, so its flag is handled before the component
    // lookup. Both spellings share one slot.
    if (b.type == "GameObject") {
        if (b.property != "active" && b.property != "isActive") return;
        Channels& c = Slot(&go, Group::Active);
        c.object = &go;
        Add(c, 0, value, weight);
        return;
    }
    Component* component = FindComponent(go, b.type);
    if (component == nullptr) return;
    const auto [name, axis] = SplitAxis(b.property);
    if (auto* t = dynamic_cast<Transform*>(component); t != nullptr && axis >= 0 && axis < 3) {
        Group group;
        if (name == "localPosition") {
            group = Group::Position;
        } else if (name == "localEulerAngles" || name == "localEulerAnglesRaw") {
            group = Group::Euler;
        } else if (name == "localScale") {
            group = Group::Scale;
        } else {
            // Custom serves here as a marker for "not one of these vectors"; the binding then goes
            // on to the cases below.
            group = Group::Custom;
        }
        if (group != Group::Custom) {
            Channels& c = Slot(t, group);
            c.transform = t;
            Add(c, axis, value, weight);
            return;
        }
    }
    if (auto* rect = dynamic_cast<RectTransform*>(component); rect != nullptr && axis >= 0 && axis < 2) {
        Group group;
        // A name the transform block did not take, such as "anchoredPosition.x", can still match
        // here. RectGroup sets the group only when it returns true.
        if (RectGroup(name, group)) {
            Channels& c = Slot(rect, group);
            c.rect = rect;
            Add(c, axis, value, weight);
            return;
        }
    }
    if (name == "color" && axis >= 0) {
        if (auto* target = dynamic_cast<IColorTarget*>(component)) {
            Channels& c = Slot(component, Group::Color);
            c.color = target;
            Add(c, axis, value, weight);
            return;
        }
    }
    if (b.property == "alpha") {
        if (auto* target = dynamic_cast<IAlphaTarget*>(component)) {
            Channels& c = Slot(component, Group::Alpha);
            c.alpha = target;
            Add(c, 0, value, weight);
            return;
        }
    }
    if (b.property == "enabled") {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            Channels& c = Slot(component, Group::Enabled);
            c.behaviour = behaviour;
            Add(c, 0, value, weight);
            return;
        }
    }
    // Looked up by the full name, suffix included, so a registered property is always a single
    // number on axis 0. A binding that matches nothing here either is dropped silently.
    if (const auto* property = AnimatableProperties::Find(b.type, b.property)) {
        Channels& c = Slot(component, Group::Custom, property);
        c.component = component;
        c.custom = property;
        Add(c, 0, value, weight);
    }
}

bool AnimationPose::RectGroup(std::string_view name, Group& group) {
    constexpr std::pair<std::string_view, Group> kGroups[] = {{"anchoredPosition", Group::AnchoredPosition},
                                                              {"sizeDelta", Group::SizeDelta},
                                                              {"anchorMin", Group::AnchorMin},
                                                              {"anchorMax", Group::AnchorMax},
                                                              {"pivot", Group::Pivot}};
    for (const auto& [n, g] : kGroups) {
        if (n == name) {
            group = g;
            return true;
        }
    }
    return false;
}

void AnimationPose::ApplyRect(Group group, Channels& c) {
    RectTransform& r = *c.rect;
    glm::vec2 v;
    // Pivot is the default in both switches. A new rect group needs a case in each of them, an
    // entry in RectGroup and a label in Apply, or it would end up reading and writing the pivot.
    switch (group) {
    case Group::AnchoredPosition:
        v = r.anchoredPosition();
        break;
    case Group::SizeDelta:
        v = r.sizeDelta();
        break;
    case Group::AnchorMin:
        v = r.anchorMin();
        break;
    case Group::AnchorMax:
        v = r.anchorMax();
        break;
    default:
        v = r.pivot();
        break;
    }
    // Both axes are written back together, so one that no clip drives has to carry its current
    // value through.
    for (int i = 0; i < 2; ++i)
        v[i] = Blend(c, i, v[i]);
    switch (group) {
    case Group::AnchoredPosition:
        r.SetAnchoredPosition(v);
        break;
    case Group::SizeDelta:
        r.SetSizeDelta(v);
        break;
    case Group::AnchorMin:
        r.SetAnchorMin(v);
        break;
    case Group::AnchorMax:
        r.SetAnchorMax(v);
        break;
    default:
        r.SetPivot(v);
        break;
    }
}

void AnimationPose::Apply() {
    for (auto& [key, c] : channels_) {
        switch (std::get<1>(key)) {
        case Group::Position:
        case Group::Scale: {
            const bool position = std::get<1>(key) == Group::Position;
            glm::vec3 v = position ? c.transform->localPosition() : c.transform->localScale();
            for (int i = 0; i < 3; ++i)
                v[i] = Blend(c, i, v[i]);
            if (position) {
                c.transform->SetLocalPosition(v);
            } else {
                c.transform->SetLocalScale(v);
            }
            break;
        }
        case Group::Euler: {
            // Read the current angles only for axes no clip drives: read-back angles are normalised.
            const bool all =
                c.weight[0] >= 1.0 - 1e-6 && c.weight[1] >= 1.0 - 1e-6 && c.weight[2] >= 1.0 - 1e-6;
            // Zero is only a filler: at these weights, the same limit as in Blend, the current
            // value is not used.
            glm::vec3 v = all ? glm::vec3(0.0f) : c.transform->localEulerAngles();
            for (int i = 0; i < 3; ++i)
                v[i] = Blend(c, i, v[i]);
            c.transform->SetLocalEulerAngles(v);
            break;
        }
        case Group::AnchoredPosition:
        case Group::SizeDelta:
        case Group::AnchorMin:
        case Group::AnchorMax:
        case Group::Pivot:
            ApplyRect(std::get<1>(key), c);
            break;
        case Group::Color: {
            glm::vec4 v = c.color->AnimatedColor();
            for (int i = 0; i < 4; ++i)
                v[i] = Blend(c, i, v[i]);
            c.color->SetAnimatedColor(v);
            break;
        }
        case Group::Alpha:
            c.alpha->SetAnimatedAlpha(Blend(c, 0, c.alpha->AnimatedAlpha()));
            break;
        case Group::Active:
            // Flags are not blended: the heaviest sample decides from 0.5 up, even when the total
            // weight is below 1.
            c.object->SetActive(c.heaviest[0] >= 0.5f);
            break;
        case Group::Enabled:
            c.behaviour->SetEnabled(c.heaviest[0] >= 0.5f);
            break;
        case Group::Custom: {
            // AddBinding stored this pointer as const void* from a Property, so the cast restores
            // its own type.
            const auto* property = static_cast<const AnimatableProperties::Property*>(c.custom);
            property->set(*c.component, Blend(c, 0, property->get(*c.component)));
            break;
        }
        }
    }
    // Without this, the next frame's samples would add to the sums of this one. The vector keeps
    // its capacity for reuse.
    channels_.clear();
}

} // namespace engine
