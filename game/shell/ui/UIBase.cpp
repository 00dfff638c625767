/*
 * Carries a screen through its life as the manager calls it: initialise, prepare, enable, cover or
 * uncover, disable, destroy. Each step changes state_, the canvas group's alpha and the raycaster
 * together, then runs the hook the derived screen may override. Steps that wait are coroutines, so
 * other calls can arrive between their waits and see the state set so far. Opening and closing
 * share PlayClipOrFade, and listening_ pairs the localization registration with its removal.
 */
#include "game/shell/ui/UIBase.h"

#include <array>

#include "engine/assets/TypeRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"
#include "game/framework/ui/ImageColorUtil.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

constexpr LogModule kTag = LogModule::UIModule;

} // namespace

std::string UILayerName(UILayer layer) {
    // The order must match the enum's numbers, as the value is the index. A value outside the
    // table is written as its number, so 8 gives "8".
    static constexpr std::array<const char*, 8> kNames = {"Bg",  "Bottom", "Main", "Middle",
                                                          "Top", "Tip",    "Mask", "Max"};
    const auto i = static_cast<int32_t>(layer);
    return i >= 0 && i < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(i)] : std::to_string(i);
}

std::string UIStateName(UIState state) {
    static constexpr std::array<const char*, 6> kNames = {"Released", "Loaded",  "Opening",
                                                          "Enabled",  "Covered", "Disabled"};
    const auto i = static_cast<int32_t>(state);
    return i >= 0 && i < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(i)] : std::to_string(i);
}

int32_t UIBase::BaseCanvasOrder() const {
    if (!canvas_) {
        LogUtil::LogError("UIBase should have a Canvas Component", kTag);
        return 101;
    }
    return canvas_->sortingOrder();
}

// Gathers the references the later steps rely on. A missing canvas or raycaster is reported and
// added, but a missing Panel ends the call with state_ still Released and UIAwake not run.
bool UIBase::InitializeByMgr(UIManager* InUIMgr, const UIParam& InParam) {
    const std::string view = UIViewUtil::Name(m_PrefabName);
    uiMgr_ = InUIMgr;
    gameObj_ = gameObject();
    rootRectTrans_ = dynamic_cast<engine::RectTransform*>(transform());
    canvas_ = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas_) {
        LogUtil::LogErrorFormat("[UIManager]    UI:{0} structure is wrong; Root.Canvas component is missing.", kTag,
                                view);
        canvas_ = gameObject()->AddComponent<engine::Canvas>();
        raycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
    } else {
        raycaster_ = gameObject()->GetComponent<engine::GraphicRaycaster>();
        if (!raycaster_) {
            LogUtil::LogErrorFormat(
                "[UIManager]    UI:{0} structure is wrong; Root.GraphicRaycaster component is missing.", kTag, view);
            raycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
        }
    }
    engine::Transform* panel = transform()->Find("Panel");
    if (panel == nullptr) {
        LogUtil::LogErrorFormat("[UIManager]    UI:{0} structure is wrong; Root/Panel is missing.", kTag, view);
        return false;
    }
    panelRectTrans_ = dynamic_cast<engine::RectTransform*>(panel);
    canvasGrp_ = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGrp_) {
        // The lookup is on the root, but a new group goes on Panel, so its alpha then covers the
        // panel's subtree and not the Shadow beside it.
        canvasGrp_ = panel->gameObject()->AddComponent<engine::CanvasGroup>();
        canvasGrp_->SetBlocksRaycasts(true);
    }
    // The screen stays invisible until it is enabled, when a clip, a fade or SetAlpha shows it.
    canvasGrp_->SetAlpha(0.0f);
    if (engine::Transform* shadow = transform()->Find("Shadow")) {
        shadowImg_ = shadow->gameObject()->GetComponent<engine::Image>();
        if (shadowImg_) ImageColorUtil::UpdateAlpha(shadowImg_.Get(), m_BgAlpha);
    }
    state_ = UIState::Loaded;
    ani_ = gameObject()->GetComponent<engine::Animation>();
    if (ani_) {
        // Clips are used only when both exist. With an "Open" of 0.5 seconds and no "Close", the
        // flag ends false and both directions use the 0.2 second fade.
        hasBindAnim_ = true;
        if (engine::AnimationClip* open = ani_->GetClip(OpenClipName())) {
            openAniInterval_ = open->length();
        } else {
            LogUtil::LogError("Can not find open animation clip named: " + OpenClipName(), kTag);
            hasBindAnim_ = false;
        }
        if (engine::AnimationClip* close = ani_->GetClip(CloseClipName())) {
            closeAniInterval_ = close->length();
        } else {
            LogUtil::LogError("Can not find close animation clip named: " + CloseClipName(), kTag);
            hasBindAnim_ = false;
        }
    }
    // Runs last so that the hook finds the references, state and clip lengths already set.
    UIAwake(InParam);
    return true;
}

// Puts the screen away at once, with no closing animation and no UIDisabled call.
void UIBase::CloseForPreload() {
    gameObject()->SetActive(false);
    SetRaycast(false);
    state_ = UIState::Disabled;
    SetAlpha(0.0f);
}

engine::Routine UIBase::CallPrepareLoadByMgrAsync(UIParam InParam) {
    // UIStartAsync runs only from Loaded. The next line leaves that state, so a later opening of
    // the same instance skips it.
    if (state_ == UIState::Loaded) co_await UIStartAsync();
    state_ = UIState::Opening;
    co_await UIPreloadAsync(std::move(InParam));
}

// The parameter is taken by value because the coroutine uses it after its waits, when a caller's
// reference might be gone.
engine::Routine UIBase::CallEnableByMgrAsync(UIParam InParam, bool InNeedPlayAnim) {
    gameObject()->SetActive(true);
    co_await UIStartToEnableAsync(InParam);
    if (rootRectTrans_) rootRectTrans_->SetAsLastSibling();
    // Collected on the first opening only, so texts added under the screen later are not in the
    // list. It is filled before registering because OnLocalizationUpdated walks it.
    if (!bindsCollected_) {
        bindsCollected_ = true;
        for (LocalizationBind* bind : gameObject()->GetComponentsInChildren<LocalizationBind>(true))
            localizationBinds_.emplace_back(bind);
    }
    listening_ = true;
    LocalizationManager::Instance().RegisterHandle(this);
    UIWillShow(InParam);
    if (InNeedPlayAnim) {
        co_await UIOpenAnim();
    } else {
        SetAlpha(1.0f);
    }
    // Input is let in only after the opening animation. The state turns Enabled at the end of that
    // frame, and until then CallRefreshByMgr drops its calls.
    SetRaycast(true);
    co_await WaitCache::ForEndOfFrame();
    state_ = UIState::Enabled;
    UIEnable(InParam);
}

void UIBase::CallRefreshByMgr(const UIParam& InParam) {
    // In other states the refresh is dropped, not kept for later.
    if (state_ == UIState::Enabled || state_ == UIState::Covered) UIRefresh(InParam);
}

void UIBase::CallCoveredByOtherUIByMgr(UIBase* InCoveredUIBase, bool InNeedHideSelf, bool InNeedPlayCloseAnim) {
    state_ = UIState::Covered;
    SetRaycast(false);
    if (InNeedHideSelf) {
        if (InNeedPlayCloseAnim) {
            // Started without being awaited, so the hook below runs while the closing animation
            // may still be playing.
            StartCoroutine(UICloseAnim());
        } else {
            SetAlpha(0.0f);
        }
    }
    OnUICoveredByOtherUI(InCoveredUIBase);
}

void UIBase::CallCoveredUIWasRemovedByMgr(UIBase* InRemovedUIBase, bool InNeedShowSelf, bool InNeedPlayOpenAnim) {
    // The screen returns to Enabled without a new UIEnable call; OnCoveredUIWasRemoved is the hook
    // for this return.
    state_ = UIState::Enabled;
    if (InNeedShowSelf) {
        if (InNeedPlayOpenAnim) {
            StartCoroutine(UIOpenAnim());
        } else {
            SetAlpha(1.0f);
        }
    }
    SetRaycast(true);
    OnCoveredUIWasRemoved(InRemovedUIBase);
}

engine::Routine UIBase::CallDisableByMgrAsync(bool InNeePlayAnim, bool /*InIsClosed*/) {
    // Input and state change before the animation, so the screen takes no clicks while it closes.
    // The object is deactivated only after the animation has had its time.
    SetRaycast(false);
    state_ = UIState::Disabled;
    if (InNeePlayAnim) {
        co_await UICloseAnim();
    } else {
        SetAlpha(0.0f);
    }
    gameObject()->SetActive(false);
    if (listening_) {
        listening_ = false;
        LocalizationManager::Instance().UnregisterHandle(this);
    }
    UIDisabled();
}

void UIBase::Close() {
    if (UIManager* mgr = uiMgr_.Get()) mgr->Close(this);
}

void UIBase::OnLocalizationUpdated(LocalizationManager& InLocalizationMgr) {
    localization_ = InLocalizationMgr.Localization();
    // Empty references are skipped, as the list is not rebuilt after the first opening.
    for (const auto& bind : localizationBinds_)
        if (bind) InLocalizationMgr.SetText(bind.Get());
}

void UIBase::OnDestroy() {
    // True only if the screen is destroyed without a finished CallDisableByMgrAsync, which clears
    // the flag. HasInstance is asked first because the manager may already be gone at shutdown.
    if (listening_) {
        listening_ = false;
        if (LocalizationManager::HasInstance()) LocalizationManager::Instance().UnregisterHandle(this);
    }
    UIDestroy();
}

// The three default hooks wait one frame each, so a first opening passes through three such waits
// and a reopening through two.
engine::Routine UIBase::UIStartAsync() { co_await engine::NextFrame{}; }
engine::Routine UIBase::UIPreloadAsync(UIParam /*InParam*/) { co_await engine::NextFrame{}; }
engine::Routine UIBase::UIStartToEnableAsync(UIParam /*InParam*/) { co_await engine::NextFrame{}; }

engine::Routine UIBase::UIOpenAnim() { return PlayClipOrFade(OpenClipName(), openAniInterval_, 1.0f); }
engine::Routine UIBase::UICloseAnim() { return PlayClipOrFade(CloseClipName(), closeAniInterval_, 0.0f); }

engine::Routine UIBase::PlayClipOrFade(const std::string& clip, float length, float alpha) {
    if (hasBindAnim_ && ani_) {
        // This path leaves the canvas group's alpha alone, so an opening clip has to raise it from
        // 0 itself. The wait is the length read at initialisation, not a signal from the
        // animation.
        ani_->Play(clip);
        co_await WaitCache::ForSeconds(length);
        co_return;
    }
    if (canvasGrp_) engine::Tweens::Fade(static_cast<engine::IAlphaTarget*>(canvasGrp_.Get()), alpha, FadeWaitSeconds);
    // Waited even without a canvas group, so callers see the same timing.
    co_await WaitCache::ForSeconds(FadeWaitSeconds);
}

void UIBase::SetRaycast(bool on) {
    if (raycaster_) raycaster_->SetEnabled(on);
}

void UIBase::SetAlpha(float alpha) {
    if (canvasGrp_) canvasGrp_->SetAlpha(alpha);
}

void UIBase::RegisterType() {
    auto b = engine::TypeRegistry::Register<UIBase>("UIBase");
    RegisterFields(b);
}

} // namespace game
