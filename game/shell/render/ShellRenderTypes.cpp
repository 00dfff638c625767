/*
 * Registers four component types through each class's own RegisterType; this must run before a
 * template that names them is built.
 */
#include "game/shell/render/ShellRenderTypes.h"

#include "game/shell/render/BezierDrawer.h"
#include "game/shell/render/ImgGradient.h"
#include "game/shell/render/ParticleSystemColorHelper.h"
#include "game/shell/render/SpriteGradient.h"

namespace game {

void ShellRenderTypes::Register() {
    BezierDrawer::RegisterType();
    ImgGradient::RegisterType();
    ParticleSystemColorHelper::RegisterType();
    SpriteGradient::RegisterType();
}

} // namespace game
