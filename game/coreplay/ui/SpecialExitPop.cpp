/*
 * Wires the three buttons of the leave-level question to two outcomes: No and Close just close the
 * popup, while Yes leaves the special level and opens the home page from the callback of the scene
 * loading mask.
 */
#include "game/coreplay/ui/SpecialExitPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void SpecialExitPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&SpecialExitPop::CloseWindow>(this));
    if (m_YesBtn) m_YesBtn->SetClickEvent(engine::Action<>::Bind<&SpecialExitPop::OnYesClick>(this));
    if (m_NoBtn) m_NoBtn->SetClickEvent(engine::Action<>::Bind<&SpecialExitPop::CloseWindow>(this));
}

void SpecialExitPop::CloseWindow() {
    UIManager::Instance()->Close(this);
}

void SpecialExitPop::OnYesClick() {
    // The level is given up before the mask is started, so the home page opens with that already
    // done.
    CoreplayMgr::Instance().LeaveSpecialLevel();
    // The callback captures nothing of this popup, so closing it below does not affect the switch.
    SceneLoadingMask::ShowSceneLoading(
        [] { UIManager::Instance()->Open(UIView::HomePage, UIView::GamePanel, {}, true); });
    UIManager::Instance()->Close(this);
}

void SpecialExitPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<SpecialExitPop>("SpecialExitPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &SpecialExitPop::m_CloseBtn)
        .Reference("m_YesBtn", &SpecialExitPop::m_YesBtn)
        .Reference("m_NoBtn", &SpecialExitPop::m_NoBtn);
}

} // namespace game
