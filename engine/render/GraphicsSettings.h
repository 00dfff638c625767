// The graphics settings of the running player: the render pipeline asset in use, which may be none
// (no player, or a player that draws without one).
#pragma once

#include "engine/render/RenderPipelineAsset.h"

namespace engine {

class GraphicsSettings {
public:
    static RenderPipelineAsset* currentRenderPipeline();
};

} // namespace engine
