// Lights: the directional light the lit shaders use (colour, intensity, direction = the object's
// forward). The brightest enabled directional light lights the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    const char* TypeName() const override { return "Light"; }

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    bool registered_ = false;
};

} // namespace engine
