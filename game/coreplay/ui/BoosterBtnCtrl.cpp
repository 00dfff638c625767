/*
 * Keeps a booster button in step with the player's stock. The count is read from the meta port
 * each time and not cached, so the icon, badge and text come from the same source. While enabled,
 * the button listens for asset changes and redraws only for its own asset; spending goes through
 * UseOne, which redraws at once.
 */
#include "game/coreplay/ui/BoosterBtnCtrl.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIBaseFields.h"

namespace game {

int32_t BoosterBtnCtrl::Count() const {
    return engine::Seam<CoreplayMetaPort>::Get().GetAssetCount(Asset());
}

void BoosterBtnCtrl::RefreshUI() {
    const int32_t count = Count();
    // A count of 0 shows the advert icon and hides the badge; 3 does the reverse and writes "3".
    if (m_Ad) m_Ad->SetActive(count == 0);
    if (m_RedPoint) m_RedPoint->SetActive(count > 0);
    SetRedPointText();
}

void BoosterBtnCtrl::SetRedPointText() {
    if (m_RedPointText) m_RedPointText->SetText(std::to_string(Count()));
}

void BoosterBtnCtrl::CheckPlayEffect(bool play) {
    if (m_Effect) m_Effect->SetActive(play);
}

void BoosterBtnCtrl::OnEnable() {
    GameEventHub::Instance().Register(GameEvent::UpdateAssetText,
                                      engine::Action<AssetType>::Bind<&BoosterBtnCtrl::OnAssetChanged>(this), 0);
}

void BoosterBtnCtrl::OnDisable() {
    // Must name the same event and binding as OnEnable, so that the hub does not keep calling a
    // disabled button.
    GameEventHub::Instance().UnRegister(GameEvent::UpdateAssetText,
                                        engine::Action<AssetType>::Bind<&BoosterBtnCtrl::OnAssetChanged>(this));
}

void BoosterBtnCtrl::OnAssetChanged(AssetType InType) {
    if (InType == Asset()) RefreshUI();
}

bool BoosterBtnCtrl::UseOne(const std::string& errorText) {
    if (Count() <= 0) {
        LogUtil::LogError(errorText, LogModule::Coreplay);
        return false;
    }
    engine::Seam<CoreplayMetaPort>::Get().UseAsset(Asset(), 1);
    RefreshUI();
    return true;
}

void UndoBtnCtrl::OnUseUndo() {
    UseOne("use undo error");
}

void AddContainerBtnCtrl::OnUseExtraContainer() {
    // The sound comes before the count changes.
    if (Count() > 0) AudioManager::Instance()->PlaySound(SoundId::prop_add);
    UseOne("use addContanier error");
}

template <class T> void BoosterBtnCtrl::RegisterFields(const char* name) {
    engine::TypeRegistry::Register<T>(name)
        .Reference("m_Ad", &T::m_Ad)
        .Reference("m_RedPoint", &T::m_RedPoint)
        .Reference("m_RedPointText", static_cast<engine::Ref<engine::Text> T::*>(&T::m_RedPointText))
        .Reference("m_Effect", &T::m_Effect);
}

void UndoBtnCtrl::RegisterType() {
    RegisterFields<UndoBtnCtrl>("UndoBtnCtrl");
}

void AddContainerBtnCtrl::RegisterType() {
    RegisterFields<AddContainerBtnCtrl>("AddContainerBtnCtrl");
}

} // namespace game
