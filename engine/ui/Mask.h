// Mask: children draw only inside this object's graphic (its shape, through the stencil buffer);
// showMaskGraphic draws the graphic itself too.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
    const char* TypeName() const override { return "Mask"; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
