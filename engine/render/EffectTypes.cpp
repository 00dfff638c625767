/*
 * Ties JSON field names to the setters of the effect components. Register fills the type registry;
 * for fields that do not go through the plain Field route, small factories (With, Value,
 * ColorField, NamedEnum) build closures that read the JSON into a local value and call the setter
 * only if that worked. A closure's false means the field was refused, and the component then keeps
 * what it had.
 */
#include "engine/render/EffectTypes.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/ColorJson.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialJson.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A single number takes the one-argument constructor, and a pair must hold exactly two numbers: 3
// and [0.5, 1.5] pass, [1, 2, 3] does not. The pair is passed on in the order given.
bool ReadRange(const json& j, ParticleRange& out) {
    if (j.is_number()) {
        out = ParticleRange(j.get<float>());
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = ParticleRange(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    return false;
}

// An enum by its name; the names are in value order from 0.
template <class T, class E> auto NamedEnum(void (T::*set)(E), std::vector<std::string> names) {
    // The names are moved into the closure because it outlives this call. The index of the match
    // becomes the enum value, so with {"Local", "World"} the text "World" gives 1; case must
    // match, and an unknown name is refused.
    return [set, names = std::move(names)](T& c, const json& j, const PrefabContext&) {
        if (!j.is_string()) return false;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == j.get<std::string>()) {
                (c.*set)(static_cast<E>(i));
                return true;
            }
        }
        return false;
    };
}

// Keys left out keep the defaults of ParticleBurst, while one bad value refuses the whole list. By
// then the result may hold the earlier bursts, which does no harm because With reads into a local
// and drops it.
bool ReadBursts(const json& j, std::vector<ParticleBurst>& out) {
    if (!j.is_array()) return false;
    out.clear();
    for (const json& b : j) {
        if (!b.is_object()) return false;
        ParticleBurst burst;
        if (b.contains("time") && !ReadSerialized(b["time"], burst.time)) return false;
        if (b.contains("count") && !ReadSerialized(b["count"], burst.count)) return false;
        if (b.contains("cycleCount") && !ReadSerialized(b["cycleCount"], burst.cycleCount)) return false;
        if (b.contains("repeatInterval") && !ReadSerialized(b["repeatInterval"], burst.repeatInterval))
            return false;
        out.push_back(burst);
    }
    return true;
}

// A PNG under the built-in resources; paths that leave that folder are refused.
std::shared_ptr<Sprite> LoadSpriteFile(const json& j) {
    if (!j.is_string()) return nullptr;
    const std::string path = j.get<std::string>();
    // The test is on the text alone, so ".." counts anywhere: "a..b.png" is refused like
    // "../a.png".
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return nullptr;
    auto texture = Texture2D::LoadPng(Resources::root() + "/" + path);
    return texture ? Sprite::Create(texture) : nullptr;
}

// T must be named by the caller, since the closure takes a T&, while V and B are deduced; B may be
// a base of T. The reader's V& and the setter's by-value V have to agree on one type.
template <class T, class V, class B> auto With(bool (*read)(const json&, V&), void (B::*set)(V)) {
    return [read, set](T& c, const json& j, const PrefabContext&) {
        V v{};
        if (!read(j, v)) return false;
        (c.*set)(std::move(v));
        return true;
    };
}

// Needed beside With because colour setters take a const reference, which does not match With's
// by-value V.
template <class T, class B> auto ColorField(void (B::*set)(const Color&)) {
    return [set](T& c, const json& j, const PrefabContext&) {
        Color v;
        if (!ReadColorJson(j, v)) return false;
        (c.*set)(v);
        return true;
    };
}

// A setter declared on a base class of the registered type, its value read as a field.
template <class T, class B, class V> auto Value(void (B::*set)(V)) {
    return [set](T& c, const json& j, const PrefabContext&) {
        // V can be a const reference here, so it is decayed to get an object that can be filled.
        std::decay_t<V> v{};
        if (!ReadSerialized(j, v)) return false;
        (c.*set)(std::move(v));
        return true;
    };
}

// The renderer's materials, as a list of material objects.
template <class T> bool ReadMaterials(T& r, const json& j, const PrefabContext&) {
    std::vector<std::shared_ptr<Material>> mats;
    // The full list is read before the setter runs, so one bad material leaves the present list in
    // place.
    if (!ReadMaterialListJson(j, mats)) return false;
    r.SetSharedMaterials(std::move(mats));
    return true;
}

// Shared by lines and trails. The setters belong to the bases StripRenderer and Renderer, so they
// go through Custom with Value or ColorField.
template <class T> void StripFields(TypeRegistry::Builder<T>& b) {
    b.Custom("materials", &ReadMaterials<T>)
        .Custom("startWidth", Value<T>(&StripRenderer::SetStartWidth))
        .Custom("endWidth", Value<T>(&StripRenderer::SetEndWidth))
        .Custom("widthMultiplier", Value<T>(&StripRenderer::SetWidthMultiplier))
        .Custom("widthCurve", Value<T>(&StripRenderer::SetWidthCurve))
        .Custom("colorGradient", Value<T>(&StripRenderer::SetColorGradient))
        .Custom("startColor", ColorField<T>(&StripRenderer::SetStartColor))
        .Custom("endColor", ColorField<T>(&StripRenderer::SetEndColor))
        .Custom("sortingOrder", Value<T>(&Renderer::SetSortingOrder));
}

} // namespace

void EffectTypes::Register() {
    using PS = ParticleSystem;
    TypeRegistry::Register<PS>("ParticleSystem")
        .Field("duration", &PS::SetDuration)
        .Field("loop", &PS::SetLoop)
        .Field("playOnAwake", &PS::SetPlayOnAwake)
        .Custom("startLifetime", With<PS>(&ReadRange, &PS::SetStartLifetime))
        .Custom("startSpeed", With<PS>(&ReadRange, &PS::SetStartSpeed))
        .Custom("startSize", With<PS>(&ReadRange, &PS::SetStartSize))
        .Custom("startRotation", With<PS>(&ReadRange, &PS::SetStartRotation))
        .Custom("startColor", ColorField<PS>(&PS::SetStartColor))
        .Field("gravityModifier", &PS::SetGravityModifier)
        .Custom("simulationSpace", NamedEnum(&PS::SetSimulationSpace, {"Local", "World"}))
        .Field("maxParticles", &PS::SetMaxParticles)
        .Field("useUnscaledTime", &PS::SetUseUnscaledTime)
        .Field("randomSeed", &PS::SetRandomSeed)
        .Field("rateOverTime", &PS::SetRateOverTime)
        .Custom("bursts", With<PS>(&ReadBursts, &PS::SetBursts))
        .Custom("shapeType", NamedEnum(&PS::SetShapeType, {"Cone", "Sphere"}))
        .Field("shapeAngle", &PS::SetShapeAngle)
        .Field("shapeRadius", &PS::SetShapeRadius)
        .Field("sizeOverLifetime", &PS::SetSizeOverLifetime)
        .Field("colorOverLifetime", &PS::SetColorOverLifetime);

    TypeRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Custom("materials", &ReadMaterials<ParticleSystemRenderer>)
        .Custom("sortingOrder", Value<ParticleSystemRenderer>(&Renderer::SetSortingOrder));

    // The builder is kept in a variable so that StripFields can add the shared fields before the
    // line's own.
    auto line = TypeRegistry::Register<LineRenderer>("LineRenderer");
    StripFields(line);
    line.Field("useWorldSpace", &LineRenderer::SetUseWorldSpace)
        .Field("loop", &LineRenderer::SetLoop)
        .Custom("positions", [](LineRenderer& l, const json& j, const PrefabContext&) {
            if (!j.is_array()) return false;
            std::vector<glm::vec3> points(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                if (!ReadSerialized(j[i], points[i])) return false;
            // Reached only when all points were read; a bad one returns earlier and the line keeps
            // its points.
            l.SetPositions(std::move(points));
            return true;
        });

    auto trail = TypeRegistry::Register<TrailRenderer>("TrailRenderer");
    StripFields(trail);
    trail.Field("time", &TrailRenderer::SetTime)
        .Field("minVertexDistance", &TrailRenderer::SetMinVertexDistance)
        .Field("emitting", &TrailRenderer::SetEmitting);

    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer")
        .Custom("sprite",
                [](SpriteRenderer& s, const json& j, const PrefabContext&) {
                    auto sprite = LoadSpriteFile(j);
                    // A refused path and a PNG that does not load both end here, and the current
                    // sprite stays.
                    if (!sprite) return false;
                    s.SetSprite(std::move(sprite));
                    return true;
                })
        .Custom("color", ColorField<SpriteRenderer>(&SpriteRenderer::SetColor))
        .Field("flipX", &SpriteRenderer::SetFlipX)
        .Field("flipY", &SpriteRenderer::SetFlipY)
        .Custom("sortingOrder", Value<SpriteRenderer>(&Renderer::SetSortingOrder));
}

} // namespace engine
