#include "game/coreplay/ui/GamePanel.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

// The touch mask is given back when the cover has gone, so no tap reaches the level under it.
MaskCallback ReleaseMask(UIManager* mgr) {
    if (mgr == nullptr) return {};
    mgr->AddTouchMask();
    engine::Ref<UIManager> held(mgr);
    return [held] {
        if (UIManager* m = held.Get()) m->RemoveTouchMask();
    };
}

} // namespace

void GamePanel::UIWillShow(const UIParam& /*InParam*/) {
    if (OpenFrom == UIView::None) {
        LaunchLoadingMask::HideLaunchLoading(ReleaseMask(UIMgr()));
    } else if (OpenFrom == UIView::HomePage) {
        SceneLoadingMask::HideSceneLoading(ReleaseMask(UIMgr()));
    }
}

void GamePanel::RegisterType() {
    auto b = engine::TypeRegistry::Register<GamePanel>("GamePanel");
    UIBase::RegisterFields(b);
}

} // namespace game
