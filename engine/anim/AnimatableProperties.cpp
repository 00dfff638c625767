/*
 * Keeps one table from a component type and property name to a getter and setter pair; registering
 * and looking up build the same joined key, so both must go through Key.
 */
#include "engine/anim/AnimatableProperties.h"

#include <map>

#include "engine/core/SeamImpl.h"

namespace engine {

struct AnimatableProperties::State {
    std::map<std::string, AnimatableProperties::Property, std::less<>> table;
};

namespace {
std::map<std::string, AnimatableProperties::Property, std::less<>>& Table() {
    return engine::Seam<AnimatableProperties::State>::Get().table;
}
// The newline keeps the two names apart: "ab" with "c" and "a" with "bc" would otherwise share one
// key.
std::string Key(std::string_view typeName, std::string_view property) {
    return std::string(typeName) + "\n" + std::string(property);
}
} // namespace

void AnimatableProperties::Register(const std::string& typeName, const std::string& property, Getter get,
                                    Setter set) {
    Table()[Key(typeName, property)] = Property{std::move(get), std::move(set)};
}

// Null when nothing is registered under the pair. Map nodes do not move, so the pointer survives
// registrations of other pairs; registering the same pair again assigns into the entry it points
// at.
const AnimatableProperties::Property* AnimatableProperties::Find(std::string_view typeName,
                                                                 std::string_view property) {
    auto& table = Table();
    auto it = table.find(Key(typeName, property));
    return it == table.end() ? nullptr : &it->second;
}

} // namespace engine

// The host's, not the run's: a run's end keeps it.
HEXISLE_SEAM_KEPT(engine::AnimatableProperties::State);
