// Drives the two-colour gradient material of a sprite (the island background): colours set at
// once, or faded over one second that ends through a slight dither, so the change shows no bands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SpriteGradient : public engine::Behaviour {
public:
    static constexpr float ANI_DITHER = 0.03f;

    // Takes the sprite renderer of its own object; one without the gradient material gets one.
    void Init();
    // Shows the colours at once (without dither); a running fade is not stopped.
    void SetColor(const engine::Color& InColorTop, const engine::Color& InColorBottom);
    // Stops a running fade and fades from the colours shown now to these.
    void ChangeColorAni(const engine::Color& InColorTop, const engine::Color& InColorBottom);
    // Writes "_TopColor", "_BottomColor" and "_DitherAmount2" into the renderer's own material.
    void UpdateMeshColors(float InDither);

    const engine::Color& currentTop() const { return currentTop_; }
    const engine::Color& currentBottom() const { return currentBottom_; }
    bool fading() const { return curCo_ != 0; }
    const char* TypeName() const override { return "SpriteGradient"; }
    static void RegisterType();

private:
    engine::Routine ChangeColorCo(engine::Color InColorTop, engine::Color InColorBottom);

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Color currentTop_ = engine::Color::white();
    engine::Color currentBottom_ = engine::Color::white();
    engine::RoutineId curCo_ = 0;
};

} // namespace game
