// A mesh effect that tints a UI graphic with a two-colour gradient up its rectangle (bottom edge
// topColor, top edge bottomColor, as the game names them), with a one-second fade between colours.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

class ImgGradient : public engine::BaseMeshEffect {
public:
    static constexpr float Angle = 0.0f; // degrees: the gradient's axis
    static constexpr float fadeTime = 1.0f;

    // The map from a point of the rectangle to the gradient's axes: (m02 + x m00 - y m01,
    // m12 + x m10 + y m11).
    struct Matrix2x3 {
        float m00, m01, m02, m10, m11, m12;
        glm::vec2 operator*(const glm::vec2& p) const {
            return {m02 + p.x * m00 - p.y * m01, m12 + p.x * m10 + p.y * m11};
        }
    };

    // Stops a running fade and shows the colours at once.
    void SetColor(const engine::Color& InBottomColor, const engine::Color& InTopColor);
    // Stops a running fade and fades from the colours shown now to these over fadeTime.
    void SetColorAni(const engine::Color& InBottomColor, const engine::Color& InTopColor);
    void ModifyMesh(engine::UIMesh& mesh) override;

    static glm::vec2 RotationDir(float angle);
    static Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, const glm::vec2& dir);

    bool fading() const { return fade_ != 0; }
    const char* TypeName() const override { return "ImgGradient"; }
    static void RegisterType();

    engine::Color bottomColor = engine::Color::white();
    engine::Color topColor = engine::Color::white();

private:
    void StopFade();
    engine::Routine ChangeColor();

    engine::RoutineId fade_ = 0;
    engine::Color cacheTopColorInView = engine::Color::white();
    engine::Color cacheBottomColorInView = engine::Color::white();
};

} // namespace game
