// Scene-wide lighting of the running player: the ambient light every lit material adds.
#pragma once

#include "engine/render/Color.h"

namespace engine {

class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
};

} // namespace engine
