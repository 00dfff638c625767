// The gate of a canvas's touches: while a canvas's raycaster is off (or its object inactive), none
// of the graphics that canvas governs take the pointer. A graphic is governed by the nearest canvas
// above it that has a raycaster; a canvas tree without one takes touches as before.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Graphic;

class GraphicRaycaster : public Behaviour {
public:
    // Whether the pointer may hit the graphic through the raycasters above it.
    static bool Admits(const Graphic& graphic);
    const char* TypeName() const override { return "GraphicRaycaster"; }
};

} // namespace engine
