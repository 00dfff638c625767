// Float properties of component types that clips may animate beyond the built-in ones (transform,
// colour, alpha, active, enabled): a module registers a getter and setter under the component's
// type name and the property's name, e.g. ("RectTransform", "anchoredPosition.x").
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

class AnimatableProperties {
public:
    using Getter = std::function<float(const Component&)>;
    using Setter = std::function<void(Component&, float)>;
    struct Property {
        Getter get;
        Setter set;
    };

    // Replaces an earlier registration of the same type and property.
    static void Register(const std::string& typeName, const std::string& property, Getter get, Setter set);
    static const Property* Find(std::string_view typeName, std::string_view property);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::AnimatableProperties::State>::Reset().
    struct State;
};

} // namespace engine
