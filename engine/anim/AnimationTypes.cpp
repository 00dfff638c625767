/*
 * Teaches the prefab type registry how to fill Animator and Animation from JSON. Plain fields go
 * straight to setters or members, while wrap modes and clip lists have their own readers. Both
 * lists pass through ReadStates, which parses one entry at a time and hands it to a callback that
 * adds it to the component. An inline clip is moved into the component; a clip loaded by path is
 * passed as a plain pointer.
 */
#include "engine/anim/AnimationTypes.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// One state entry: its name, its clip (inline, owned by the component, or a loaded resource) and
// its speed. Writes the reason to the log and returns false on a bad entry.
struct StateEntry {
    std::string name;
    // After a successful read exactly one of these two is set, and the callbacks test the owning
    // one to choose the overload.
    AnimationClip* loaded = nullptr;
    std::unique_ptr<AnimationClip> owned;
    float speed = 1.0f;
};

bool ReadEntry(const nlohmann::json& j, const char* owner, StateEntry& out) {
    // The order of the tests matters: indexing a const JSON object with a key it lacks is
    // undefined, so contains comes before each lookup.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("clip")) {
        Log::Error(std::string(owner) + ": each state needs a \"name\" and a \"clip\"");
        return false;
    }
    out.name = j["name"].get<std::string>();
    // Optional: without it the entry keeps speed 1. A value of another type rejects the whole
    // entry.
    if (auto it = j.find("speed"); it != j.end()) {
        if (!it->is_number()) {
            Log::Error(std::string(owner) + " state " + out.name + ": \"speed\" must be a number");
            return false;
        }
        out.speed = it->get<float>();
    }
    const nlohmann::json& clip = j["clip"];
    if (clip.is_string()) {
        out.loaded = Resources::Load<AnimationClip>(clip.get<std::string>());
        if (out.loaded == nullptr) {
            Log::Error(std::string(owner) + " state " + out.name + ": no animation clip at " +
                       clip.get<std::string>());
            return false;
        }
        return true;
    }
    std::string error;
    // An inline clip gets its name from the state, so the name must have been read by now.
    out.owned = AnimationClip::FromJson(clip, out.name, error);
    if (!out.owned) {
        Log::Error(std::string(owner) + " state " + out.name + ": " + error);
        return false;
    }
    return true;
}

// Adds the entries that read well; an entry that does not is skipped with its error line.
template <class Add> bool ReadStates(const nlohmann::json& j, const char* owner, Add add) {
    // Only a value that is not an array fails the field. With three entries and one bad, the other
    // two are added and the result is still true.
    if (!j.is_array()) return false;
    for (const auto& item : j) {
        // Made anew for each item, so no clip or speed carries over from the entry before.
        StateEntry entry;
        if (ReadEntry(item, owner, entry)) add(entry);
    }
    return true;
}
} // namespace

void AnimationTypes::Register() {
    TypeRegistry::Register<Animator>("Animator")
        .Field("speed", &Animator::SetSpeed)
        .Field("defaultState", &Animator::SetDefaultState)
        .Custom("states", [](Animator& a, const nlohmann::json& j, const PrefabContext&) {
            return ReadStates(j, "Animator", [&a](StateEntry& e) {
                if (e.owned) {
                    a.AddState(e.name, std::move(e.owned), e.speed);
                } else {
                    a.AddState(e.name, e.loaded, e.speed);
                }
            });
        });
    TypeRegistry::Register<Animation>("Animation")
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("clip", &Animation::SetClipByName)
        .Custom("wrapMode",
                [](Animation& a, const nlohmann::json& j, const PrefabContext&) {
                    // A value that is not a string ends up as nullopt, just like an unknown name,
                    // and the component's mode is left as it was.
                    const auto mode = j.is_string() ? ParseWrapMode(j.get<std::string>()) : std::nullopt;
                    if (!mode) return false;
                    a.wrapMode = *mode;
                    return true;
                })
        .Custom("clips", [](Animation& a, const nlohmann::json& j, const PrefabContext&) {
            return ReadStates(j, "Animation", [&a](StateEntry& e) {
                if (e.owned) {
                    a.AddClip(std::move(e.owned), e.name);
                } else {
                    a.AddClip(e.loaded, e.name);
                }
            });
        });
}

} // namespace engine
