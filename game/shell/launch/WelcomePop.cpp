/*
 * Makes the consent screen hidden from its prefab, shows it on request and takes it down after
 * Play. CreateInstance takes a hold on the bundle, which is given back either there on failure or
 * at the end of CloseRoutine. The callback passed to Show is kept until the close and carries the
 * launch on.
 */
#include "game/shell/launch/WelcomePop.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/Canvas.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/launch/ComplexLaunchStep.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/ServerLinks.h"
#include "sdk/browser/Browser.h"

namespace game {

// A second call while the screen exists does nothing, so no extra bundle hold is taken. On failure
// the copy is destroyed and the hold released, leaving Show to call back at once.
void WelcomePop::CreateInstance(engine::Transform* parent) {
    if (instance) return;
    const AssetAddress& address = LocalAssetKeys::WelcomePop;
    const auto prefab = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(address);
    engine::GameObject* copy = prefab ? engine::Instantiate(prefab.get(), parent) : nullptr;
    WelcomePop* pop = copy != nullptr ? copy->GetComponent<WelcomePop>() : nullptr;
    if (pop == nullptr) {
        LogUtil::LogError("Error in WelcomePop. instance is null", LogModule::GameLaunch);
        if (copy != nullptr) engine::Destroy(copy);
        LocalAssetBundleMgr::ReleaseAsset(address.key, false);
        return;
    }
    instance = pop;
    pop->Init();
}

// Stretches the screen over its whole parent, using its own transform when no rect is wired, and
// leaves it inactive until Show.
void WelcomePop::Init() {
    engine::RectTransform* rect = m_RectTrans ? m_RectTrans.Get() : dynamic_cast<engine::RectTransform*>(transform());
    if (rect != nullptr) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (m_PlayBtn) m_PlayBtn->SetClickEvent(engine::Action<>::Bind<&WelcomePop::OnPlayBtnClick>(this));
    // The text's two links are the terms page and the privacy page, whose addresses are settings.
    if (m_DescText) {
        if (auto* bind = m_DescText->gameObject()->GetComponent<LocalizationBind>())
            bind->ChangeFormatValue({ServerLinks::TermOfUseLink(), ServerLinks::PrivacyLink()});
    }
    gameObject()->SetActive(false);
}

void WelcomePop::Show(std::function<void()> onPopClose) {
    WelcomePop* pop = instance.Get();
    if (pop == nullptr) {
        if (onPopClose) onPopClose();
        return;
    }
    // Activated before the clip is played, as Init left the object switched off.
    pop->gameObject()->SetActive(true);
    pop->onPopCloseAction = std::move(onPopClose);
    if (pop->m_Animation) pop->m_Animation->Play("Open");
}

void WelcomePop::OnPointerClick(engine::PointerEventData& e) {
    if (!m_DescText) return;
    const engine::Canvas* canvas = m_DescText->canvas();
    engine::Camera* camera = nullptr;
    // An overlay canvas is hit-tested without a camera. In the other render modes the tap position
    // has to be converted through the main camera.
    if (canvas != nullptr && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay && GameManager::HasInstance())
        camera = GameManager::Instance()->MainCam();
    const std::optional<std::string> link = m_DescText->FindLinkAt(e.position, camera);
    if (!link) return;
    // The reason is set only when the browser did open. Set after a failed attempt, it would stay
    // and suppress the splash on a later, unrelated return.
    if (sdk::Browser::OpenURL(*link)) AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::OpenLink);
}

void WelcomePop::OnPlayBtnClick() {
    if (played_) return;
    played_ = true;
    if (m_PlayBtn) m_PlayBtn->SetInteractable(false);
    // Consent is recorded before the services that depend on it are started and the cached events
    // are sent again.
    PrivacyPolicyMgr::AgreePrivacyPolicy();
    PrivacyPolicyMgr::AgreeCollectData();
    ComplexLaunchStep::StartConsentedServices();
    engine::Seam<ServicesPort>::Get().TryResendCache();
    StartCoroutine(CloseRoutine());
}

engine::Routine WelcomePop::CloseRoutine() {
    if (m_Animation) m_Animation->Play("Close");
    co_await engine::Seconds{CLOSE_WAIT_SECONDS_F};
    // Moved to a local and cleared before the call, so the member no longer holds the callback
    // while it runs and it cannot run twice.
    std::function<void()> onClose = std::move(onPopCloseAction);
    onPopCloseAction = nullptr;
    if (onClose) onClose();
    engine::Destroy(gameObject());
    LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::WelcomePop.key, false);
}

void WelcomePop::OnDestroy() {
    // Clears the pointer only for the registered screen, so the end of another copy leaves it
    // alone.
    if (instance.Get() == this) instance.Reset();
}

void WelcomePop::RegisterType() {
    engine::TypeRegistry::Register<WelcomePop>("WelcomePop")
        .Reference("m_RectTrans", &WelcomePop::m_RectTrans)
        .Reference("m_DescText", &WelcomePop::m_DescText)
        .Reference("m_PlayBtn", &WelcomePop::m_PlayBtn)
        .Reference("m_Animation", &WelcomePop::m_Animation);
}

} // namespace game
