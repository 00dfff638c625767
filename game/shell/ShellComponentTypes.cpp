/*
 * Enters the shell's components in the prefab type registry in one pass. Many types bring a static
 * RegisterType that is called here, the render helpers and loading masks go through one call per
 * group, and the remaining ones are entered directly under a text name. Templates find a component
 * by its registered name, so a new component needs its line in Register before a template that
 * uses it is loaded.
 */
#include "game/shell/ShellComponentTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shell/launch/DemoPage.h"
#include "game/shell/launch/GameLauncher.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/render/ShellRenderTypes.h"
#include "game/shell/settings/FeedbackPop.h"
#include "game/shell/settings/LanguageItem.h"
#include "game/shell/settings/LanguagePop.h"
#include "game/shell/settings/PrivacyPolicyPop.h"
#include "game/shell/settings/RateEvaluatePop.h"
#include "game/shell/settings/SettingPop.h"
#include "game/shell/settings/UserRightsPop.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/CustomEventSystem.h"
#include "game/shell/ui/CustomMask.h"
#include "game/shell/ui/CustomProgress.h"
#include "game/shell/ui/CustomScrollAreaDrag.h"
#include "game/shell/ui/DownloadPop.h"
#include "game/shell/ui/GlobalTip.h"
#include "game/shell/ui/TabSlider.h"
#include "game/shell/ui/UIBase.h"
#include "game/shell/ui/UIMask.h"

namespace game {

void ShellComponentTypes::Register() {
    ShellRenderTypes::Register();
    UIBase::RegisterType();
    DemoPage::RegisterType();
    // The text is separate from the class name: renaming the class in C++ must leave it alone, or
    // the templates have to change too.
    engine::TypeRegistry::Register<UIMask>("UIMask");
    engine::TypeRegistry::Register<CustomMask>("CustomMask");
    engine::TypeRegistry::Register<CustomEventSystem>("CustomEventSystem");
    engine::TypeRegistry::Register<BgScaler>("BgScaler");
    // The reference is bound by text as well, so the field name in templates and the member
    // pointer must stay a pair.
    engine::TypeRegistry::Register<CustomScrollAreaDrag>("CustomScrollAreaDrag")
        .Reference("m_Scrollrect", &CustomScrollAreaDrag::m_Scrollrect);
    ButtonCustomized::RegisterType();
    CustomProgress::RegisterType();
    TabSlider::RegisterType();
    GlobalTip::RegisterType();
    RegisterLoadingMaskTypes();
    GameLauncher::RegisterType();
    WelcomePop::RegisterType();
    SettingPop::RegisterType();
    LanguagePop::RegisterType();
    LanguageItem::RegisterType();
    FeedbackPop::RegisterType();
    PrivacyPolicyPop::RegisterType();
    UserRightsPop::RegisterType();
    DownloadPop::RegisterType();
    RateEvaluatePop::RegisterType();
    RateThanksPop::RegisterType();
}

} // namespace game
