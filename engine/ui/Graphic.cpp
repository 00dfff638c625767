/*
 * Holds what drawn UI elements share: a cached mesh, a tint that can fade, and a hit test against
 * the rect. GetMesh refills the mesh only when the rect, the dirty flag or NeedsRebuild asks for
 * it, calling OnPopulateMesh first and then the object's enabled mesh effects. Colour and
 * cross-fade stay apart from that path, and Update advances a running fade.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"

namespace engine {

Graphic::Graphic() : material_(DefaultMaterial()), mesh_(std::make_shared<Mesh>("UIGraphic")) {}
Graphic::~Graphic() = default;

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> m =
        std::make_shared<Material>(Shader::Get(BuiltinShader::UI), "Default UI Material");
    return m;
}

// Leaves dirty_ alone: the renderer multiplies the mesh by tintColor, so a new colour needs no
// rebuild.
void Graphic::SetColor(const Color& c) {
    color_ = c;
}

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t != nullptr ? t->AsRect() : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

// A new fade starts from the current fade_, so interrupting one causes no jump. A duration of zero
// or less applies at once, which also keeps Update from dividing by zero.
void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) to.a = fade_.a;
    if (duration <= 0.0f) {
        fade_ = to;
        fading_ = false;
        return;
    }
    fadeFrom_ = fade_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(fade_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    fade_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.0f) fading_ = false;
}

const std::shared_ptr<Mesh>& Graphic::GetMesh() {
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    // NeedsRebuild stands first so that it runs on each call, even when dirty_ is already set.
    if (NeedsRebuild() || dirty_ || !(r == builtRect_)) {
        UIMesh vh;
        OnPopulateMesh(vh);
        for (const auto& component : gameObject()->components()) {
            auto* effect = dynamic_cast<BaseMeshEffect*>(component.get());
            if (effect != nullptr && effect->isActiveAndEnabled()) effect->ModifyMesh(vh);
        }
        vh.FillMesh(*mesh_);
        builtRect_ = r;
        dirty_ = false;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    mesh.AddRect(r.min(), r.max(), {0, 0}, {1, 1});
}

bool Graphic::Raycast(const glm::vec2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return false;
    Ray ray;
    if (eventCamera != nullptr) {
        ray = eventCamera->ScreenPointToRay(screenPoint);
    } else {
        ray = {{screenPoint, -10000.0f}, {0, 0, 1}};
    }
    // In local space the rect lies in the plane z = 0, so the hit is where o.z + t * d.z = 0. With
    // o.z = -10 and d.z = 2, t is 5; a negative t means the rect is behind the ray.
    const glm::mat4 inv = rt->worldToLocalMatrix();
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
    if (std::abs(d.z) < 1e-8f) return false;
    const float t = -o.z / d.z;
    if (t < 0.0f) return false;
    const glm::vec3 p = o + d * t;
    return rt->rect().Contains({p.x, p.y});
}

} // namespace engine
