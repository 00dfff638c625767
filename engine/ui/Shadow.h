// A mesh effect that draws a copy of a graphic behind it, moved by a distance and coloured, so light
// text stays readable over backgrounds of any brightness.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
public:
    // The copy's vertex colour; the graphic's tint multiplies it, which keeps it true for white text.
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c);
    // In the rect transform's units, x right and y up.
    const glm::vec2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const glm::vec2& d);

    void ModifyMesh(UIMesh& mesh) override;
    const char* TypeName() const override { return "Shadow"; }

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance_{1.0f, -1.0f};
};

} // namespace engine
