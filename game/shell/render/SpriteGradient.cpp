/*
 * Keeps the two colours shown now in fields and copies them, with a dither amount, into the
 * sprite's material. Init must come first, since without a renderer the colours change only in the
 * fields. SetColor writes once, while ChangeColorAni starts a coroutine that writes each frame and
 * clears its id when it ends.
 */
#include "game/shell/render/SpriteGradient.h"

#include <algorithm>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace game {

void SpriteGradient::Init() {
    spriteRenderer_ = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer_) return;
    const auto shared = spriteRenderer_->sharedMaterial();
    // A material that already uses the gradient shader is kept, with whatever settings it has.
    if (!shared || shared->shader().builtin() != engine::BuiltinShader::SpriteGradient)
        spriteRenderer_->SetSharedMaterial(engine::Material::Create("Custom/SpriteGradient", "SpriteGradient"));
}

void SpriteGradient::SetColor(const engine::Color& InColorTop, const engine::Color& InColorBottom) {
    currentTop_ = InColorTop;
    currentBottom_ = InColorBottom;
    UpdateMeshColors(0.0f);
}

void SpriteGradient::ChangeColorAni(const engine::Color& InColorTop, const engine::Color& InColorBottom) {
    if (curCo_ != 0) StopCoroutine(curCo_);
    curCo_ = 0;
    // The coroutine runs up to its first wait inside this call. Its loop always makes at least one
    // pass, so the id is stored here before the coroutine's end can clear it.
    curCo_ = StartCoroutine(ChangeColorCo(InColorTop, InColorBottom));
}

// Takes the colours by value because it runs on for frames after the caller's references may have
// ended.
engine::Routine SpriteGradient::ChangeColorCo(engine::Color InColorTop, engine::Color InColorBottom) {
    const engine::Color startTop = currentTop_;
    const engine::Color startBottom = currentBottom_;
    float time = 0.0f;
    // Full strength up to time 0.85; at 0.925 the factor is 0.075 / 0.15 = 0.5, which gives 0.015.
    float dither = ANI_DITHER;
    while (time < 1.0f) {
        currentTop_ = engine::Color::Lerp(startTop, InColorTop, time);
        currentBottom_ = engine::Color::Lerp(startBottom, InColorBottom, time);
        // The dither fades out over the last 15 % of the fade.
        if (time > 0.85f) dither = std::clamp((1.0f - time) / 0.15f, 0.0f, 1.0f) * ANI_DITHER;
        UpdateMeshColors(dither);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The last pass stops short of time 1, so the exact targets are written here.
    currentTop_ = InColorTop;
    currentBottom_ = InColorBottom;
    UpdateMeshColors(0.0f);
    curCo_ = 0;
}

void SpriteGradient::UpdateMeshColors(float InDither) {
    if (!spriteRenderer_) return;
    const std::shared_ptr<engine::Material> material = spriteRenderer_->material();
    if (!material) return;
    material->SetColor("_TopColor", currentTop_);
    material->SetColor("_BottomColor", currentBottom_);
    material->SetFloat("_DitherAmount2", InDither);
}

void SpriteGradient::RegisterType() {
    engine::TypeRegistry::Register<SpriteGradient>("SpriteGradient");
}

} // namespace game
