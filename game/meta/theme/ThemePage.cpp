/*
 * Connects the theme page to the screen's life: the close button is bound on waking, and the grid
 * and coin count are refreshed at every showing. Hiding the banner on show is paired with asking
 * for it back on disable, so a change to one needs the other. References are tested before use, so
 * a page without one of these parts still opens.
 */
#include "game/meta/theme/ThemePage.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void ThemePage::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&ThemePage::OnCloseClick>(this));
}

void ThemePage::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    if (ThemeScroll* scroll = m_ThemeScroll.Get()) {
        // Init comes before Show, which fills the grid with current data.
        scroll->Init();
        // Themes may have been won or bought since the page last showed.
        scroll->Show(true);
    }
    if (m_CoinAssetCtr) m_CoinAssetCtr->UpdateAssetText();
    engine::Seam<AdPolicyPort>::Get().HideBanner();
}

void ThemePage::UIDisabled() {
    UIBase::UIDisabled();
    engine::Seam<AdPolicyPort>::Get().TryShowBanner();
}

void ThemePage::OnCloseClick() {
    UIManager::Instance()->Close(this);
}

void ThemePage::RegisterType() {
    auto b = engine::TypeRegistry::Register<ThemePage>("ThemePage");
    // The base class adds its own fields to the same builder, so the inherited references are
    // registered along with the page's.
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &ThemePage::m_CloseBtn)
        .Reference("m_ThemeScroll", &ThemePage::m_ThemeScroll)
        .Reference("m_CoinAssetCtr", &ThemePage::m_CoinAssetCtr);
}

} // namespace game
