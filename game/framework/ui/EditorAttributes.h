// Markers that designers put on fields for the editor (shown read-only, or shown only while
// another field has a given value). Nothing reads them while the game runs.
#pragma once

#include <string>
#include <utility>

namespace game {

struct InspectorReadOnlyAttribute {};

struct ConditionalShowAttribute {
    ConditionalShowAttribute(std::string InValue1, bool InValue2)
        : Condition(std::move(InValue1)), IsTrue(InValue2) {}
    std::string Condition;
    bool IsTrue;
};

} // namespace game
