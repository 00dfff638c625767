#include "game/meta/home/HomePage.h"

#include <string>

#include "engine/assets/TypeRegistry.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void HomePage::UIAwake(const UIParam& /*InParam*/) {
    if (m_SettingBtn) m_SettingBtn->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickSetting>(this));
    if (m_PlayBtn) m_PlayBtn->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickPlay>(this));
}

void HomePage::UIWillShow(const UIParam& /*InParam*/) {
    entering_ = false;
    LoadSceneAndHideLoading();
    ChangePlayLevelValue();
}

void HomePage::LoadSceneAndHideLoading() {
    if (OpenFrom == UIView::GamePanel || OpenFrom == UIView::WinPop) {
        SceneLoadingMask::HideSceneLoading({});
    } else if (OpenFrom == UIView::None) {
        LaunchLoadingMask::HideLaunchLoading({});
    }
}

void HomePage::ChangePlayLevelValue() {
    if (!m_LevelBind || !CoreplayMgr::HasInstance() || !CoreplayMgr::Instance().gameData) return;
    m_LevelBind->ChangeFormatValue({std::to_string(CoreplayMgr::Instance().CurLevelIndex())});
}

void HomePage::OnClickSetting() {
    if (UIManager* mgr = UIMgr()) mgr->Open(UIView::SettingPop, UIView::None, {}, true);
}

void HomePage::OnClickPlay() {
    if (entering_) return;
    entering_ = true;
    engine::Ref<HomePage> self(this);
    SceneLoadingMask::ShowSceneLoading([self] {
        HomePage* page = self.Get();
        if (page == nullptr || page->UIMgr() == nullptr) return;
        page->UIMgr()->Open(UIView::GamePanel, UIView::HomePage, {}, true);
    });
}

void HomePage::RegisterType() {
    auto b = engine::TypeRegistry::Register<HomePage>("HomePage");
    UIBase::RegisterFields(b);
    b.Reference("m_SettingBtn", &HomePage::m_SettingBtn)
        .Reference("m_PlayBtn", &HomePage::m_PlayBtn)
        .Reference("m_LevelBind", &HomePage::m_LevelBind);
}

} // namespace game
