/*
 * Enters the shell's component types in the prefab type registry, either directly or through the
 * type's own RegisterType where it has one. It must run before a prefab that names one of these
 * types is instantiated.
 */
#include "game/shell/ui/ShellComponentTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/CustomEventSystem.h"
#include "game/shell/ui/CustomMask.h"
#include "game/shell/ui/CustomProgress.h"
#include "game/shell/ui/CustomScrollAreaDrag.h"
#include "game/shell/ui/GlobalTip.h"
#include "game/shell/ui/TabSlider.h"
#include "game/shell/ui/UIBase.h"
#include "game/shell/ui/UIMask.h"

namespace game {

void ShellComponentTypes::Register() {
    UIBase::RegisterType();
    engine::TypeRegistry::Register<UIMask>("UIMask");
    engine::TypeRegistry::Register<CustomMask>("CustomMask");
    engine::TypeRegistry::Register<CustomEventSystem>("CustomEventSystem");
    engine::TypeRegistry::Register<BgScaler>("BgScaler");
    // Besides the type name, this binds the serialized field m_Scrollrect to its member, so a
    // prefab can fill in the reference.
    engine::TypeRegistry::Register<CustomScrollAreaDrag>("CustomScrollAreaDrag")
        .Reference("m_Scrollrect", &CustomScrollAreaDrag::m_Scrollrect);
    ButtonCustomized::RegisterType();
    CustomProgress::RegisterType();
    TabSlider::RegisterType();
    GlobalTip::RegisterType();
    RegisterLoadingMaskTypes();
}

} // namespace game
