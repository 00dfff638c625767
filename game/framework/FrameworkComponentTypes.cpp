/*
 * Calls RegisterType on six framework components, so one call to Register covers them all; a
 * component that joins this group needs its own line there.
 */
#include "game/framework/FrameworkComponentTypes.h"

#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/RtlMirror.h"
#include "game/framework/ui/MutiPiecesShadowUtil.h"
#include "game/framework/ui/ParticleLayer.h"
#include "game/framework/ui/SafeAdaptHandler.h"
#include "game/framework/ui/UICameraAdapt.h"

namespace game {

void FrameworkComponentTypes::Register() {
    LocalizationBind::RegisterType();
    MutiPiecesShadowUtil::RegisterType();
    RtlMirror::RegisterType();
    ParticleLayer::RegisterType();
    SafeAdaptHandler::RegisterType();
    UICameraAdapt::RegisterType();
}

} // namespace game
