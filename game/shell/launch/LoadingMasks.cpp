/*
 * Makes, shows and hides three full-screen covers: for the launch, for scene changes and for a
 * warm start. CreateInstance loads a template through MakeCover, places it and keeps it in the
 * class's static instance, which the show and hide calls read later. A missing template is logged
 * and leaves the instance empty; the launch and scene covers then still call back, so the flow
 * goes on without a picture. The launch cover is used once and takes its canvas with it, while the
 * other two are switched off and kept for the next time.
 */
#include "game/shell/launch/LoadingMasks.h"

#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/tween/Tweens.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/ads/ADPlacement.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

void Call(const MaskCallback& callback) {
    // An empty callback is allowed and simply skipped.
    if (callback) callback();
}

// The cover's template made under `parent`, or null (with its error line) without the component.
template <class T>
T* MakeCover(const AssetAddress& address, engine::Transform* parent, const char* error, LogModule tag) {
    const auto prefab = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(address);
    engine::GameObject* copy = prefab ? engine::Instantiate(prefab.get(), parent) : nullptr;
    // Null covers three failures alike: no template, no copy, or a copy without the component.
    T* cover = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (cover == nullptr) {
        LogUtil::LogError(error, tag);
        if (copy != nullptr) {
            copy->SetActive(false);
            engine::Destroy(copy);
        }
        // A failure gives the asset back at once. On success it stays held, and the launch cover
        // returns its own after hiding.
        LocalAssetBundleMgr::ReleaseAsset(address.key, false);
    }
    return cover;
}

// Stretched over its parent at scale 1, hidden.
void SetUpCover(engine::Behaviour& cover, engine::RectTransform* rect) {
    // Falls back to the cover's own transform; if that is no RectTransform either, the cover is
    // only hidden.
    if (rect == nullptr) rect = dynamic_cast<engine::RectTransform*>(cover.transform());
    if (rect != nullptr) {
        // Anchors in the parent's corners with zero offsets give the parent's exact size, whatever
        // the screen.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    cover.gameObject()->SetActive(false);
}

void UnderTopLayer(engine::Behaviour& cover) {
    // Without a UI manager or a top layer the cover stays where it was instantiated.
    if (!UIManager::HasInstance()) return;
    if (engine::RectTransform* top = UIManager::Instance()->GetLayerRootTrans(UILayer::Top))
        cover.transform()->SetParent(top, false);
}

float ClipLength(engine::Animation* ani, const char* clip) {
    engine::AnimationClip* c = ani != nullptr ? ani->GetClip(clip) : nullptr;
    // A missing animation or clip counts as zero seconds, so PlayAndWait goes on without a
    // picture.
    return c != nullptr ? c->length() : 0.0f;
}

engine::Routine PlayAndWait(engine::Animation* ani, const char* clip) {
    if (ani != nullptr) ani->Play(clip);
    co_await engine::Seconds{ClipLength(ani, clip)};
}

} // namespace

// ---- Launch cover

void LaunchLoadingMask::CreateInstance(engine::Transform* parent) {
    // A second call while a cover lives changes nothing.
    if (instance) return;
    LaunchLoadingMask* cover = MakeCover<LaunchLoadingMask>(
        LocalAssetKeys::LaunchLoadingMask, parent, "Error in LaunchLoadingMask. instance is null", LogModule::GameLaunch);
    if (cover == nullptr) return;
    instance = cover;
    cover->SetUp();
}

void LaunchLoadingMask::SetUp() {
    SetUpCover(*this, m_RectTrans.Get());
    const float height = ScreenAdapter::Instance().CanvasHeight;
    if (m_BottomBgTrans && height < BG_DESIGN_HEIGHT_F) {
        // Shrinks the bottom picture evenly on canvases lower than the design height: at half that
        // height s is 0.5. Taller canvases leave it as it is.
        const float s = height / BG_DESIGN_HEIGHT_F;
        m_BottomBgTrans->SetLocalScale({s, s, s});
    }
}

void LaunchLoadingMask::ShowLaunchLoading(const MaskCallback& InOnShowEnd) {
    if (LaunchLoadingMask* cover = instance.Get()) cover->gameObject()->SetActive(true);
    // Called before this method returns, with or without a cover, as there is no opening animation
    // to wait for.
    Call(InOnShowEnd);
}

void LaunchLoadingMask::HideLaunchLoading(const MaskCallback& InOnHideEnd) {
    LaunchLoadingMask* cover = instance.Get();
    if (cover == nullptr) {
        Call(InOnHideEnd);
        return;
    }
    // Several callers may ask while the fade runs: each callback is queued, but only the first
    // request starts the fade.
    cover->onHideEnds_.push_back(InOnHideEnd);
    if (cover->hiding_) return;
    cover->hiding_ = true;
    // Held as a Ref because the fade may outlast the cover; finish then returns without touching
    // it.
    engine::Ref<LaunchLoadingMask> self(cover);
    auto finish = [self] {
        LaunchLoadingMask* live = self.Get();
        if (live == nullptr) return;
        // Taken out of the cover before it is destroyed, so the list can still be walked at the
        // end.
        std::vector<MaskCallback> callbacks = std::move(live->onHideEnds_);
        live->onHideEnds_.clear();
        engine::Transform* parent = live->transform()->parent();
        // The parent given to CreateInstance is destroyed with everything under it, so nothing
        // that must outlast the launch may hang there. Without a parent only the cover goes.
        engine::GameObject* launchCanvas = parent != nullptr ? parent->gameObject() : live->gameObject();
        instance.Reset();
        engine::Destroy(launchCanvas);
        LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::LaunchLoadingMask.key, false);
        // Run last, with the instance already empty: a callback that calls HideLaunchLoading again
        // is answered straight away.
        for (const MaskCallback& c : callbacks) Call(c);
    };
    // With nothing to fade, the cover ends within this call.
    if (!cover->m_CanvasGroup) {
        finish();
        return;
    }
    engine::Tweens::Fade(static_cast<engine::IAlphaTarget*>(cover->m_CanvasGroup.Get()), 0.0f, FADE_TIME_F)
        ->OnComplete(engine::Action<>(finish));
}

void LaunchLoadingMask::OnDestroy() {
    // The check keeps the end of an old cover from clearing a newer one.
    if (instance.Get() == this) instance.Reset();
}

// ---- Scene cover

void SceneLoadingMask::CreateInstance() {
    if (instance) return;
    SceneLoadingMask* cover = MakeCover<SceneLoadingMask>(
        LocalAssetKeys::SceneLoadingMask, nullptr, "Error in SceneLoadingMask. instance is null", LogModule::Coreplay);
    if (cover == nullptr) return;
    instance = cover;
    UnderTopLayer(*cover);
    SetUpCover(*cover, cover->m_RectTrans.Get());
}

void SceneLoadingMask::ShowSceneLoading(const MaskCallback& InOnShowEnd) {
    SceneLoadingMask* cover = instance.Get();
    if (cover == nullptr) {
        Call(InOnShowEnd);
        return;
    }
    cover->gameObject()->SetActive(true);
    cover->StartCoroutine(cover->ShowRoutine(InOnShowEnd));
}

// The callback is taken by value, since the routine is still suspended after the caller's
// reference may have gone.
engine::Routine SceneLoadingMask::ShowRoutine(MaskCallback onShowEnd) {
    co_await PlayAndWait(m_OpenCloseAni.Get(), "Open");
    Call(onShowEnd);
    // Comes after the callback, so that whatever the callback let go of can be unloaded too.
    engine::Resources::UnloadUnusedAssets();
}

void SceneLoadingMask::HideSceneLoading(const MaskCallback& InOnHideEnd) {
    SceneLoadingMask* cover = instance.Get();
    // A cover that is already off has nothing to close, so the callback comes at once, without the
    // delay.
    if (cover == nullptr || !cover->gameObject()->activeSelf()) {
        Call(InOnHideEnd);
        return;
    }
    engine::Ref<SceneLoadingMask> self(cover);
    // The timer takes whole milliseconds: 0.5 seconds would give 500, and any fraction of a
    // millisecond is cut off.
    const int32_t ms = static_cast<int32_t>(LOADING_COMMON_TIME_F * 1000.0f);
    // The cover stays up for this time before it closes. The lambda copies the callback, because
    // the reference ends with this call.
    TimerManager::Instance()->StartTrigger(ms, engine::Action<>([self, InOnHideEnd] {
                                               if (SceneLoadingMask* live = self.Get())
                                                   live->StartCoroutine(live->HideRoutine(InOnHideEnd));
                                           }));
}

engine::Routine SceneLoadingMask::HideRoutine(MaskCallback onHideEnd) {
    // Done before the closing clip, while the cover still hides the screen.
    engine::Resources::UnloadUnusedAssets();
    co_await PlayAndWait(m_OpenCloseAni.Get(), "Close");
    // Off before the callback, so a HideSceneLoading made from there finds an inactive cover and
    // calls back at once.
    gameObject()->SetActive(false);
    Call(onHideEnd);
}

void SceneLoadingMask::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// ---- Warm-start splash

void HotLaunchMask::CreateInstance() {
    if (instance) return;
    HotLaunchMask* cover = MakeCover<HotLaunchMask>(LocalAssetKeys::HotLaunchMask, nullptr,
                                                    "Error in HotLaunchMask. instance is null", LogModule::GameLaunch);
    if (cover == nullptr) return;
    instance = cover;
    UnderTopLayer(*cover);
    SetUpCover(*cover, cover->m_RectTrans.Get());
    if (engine::Transform* top = cover->transform()->parent()) {
        glm::vec3 p = cover->transform()->position();
        // Only the depth is taken from the parent: a cover at z 0 under a layer at z 90 moves to
        // 90, with x and y kept.
        p.z = top->position().z;
        cover->transform()->SetPosition(p);
    }
}

void HotLaunchMask::ShowHotLaunch(float showTime, const MaskCallback& InOnShowEnd, const MaskCallback& InOnCloseEnd) {
    HotLaunchMask* cover = instance.Get();
    // Unlike the other covers, a missing one runs neither callback, so callers must not depend on
    // them.
    if (cover == nullptr) return;
    cover->gameObject()->SetActive(true);
    cover->StartCoroutine(cover->ShowRoutine(showTime, InOnShowEnd, InOnCloseEnd));
}

engine::Routine HotLaunchMask::ShowRoutine(float showTime, MaskCallback onShowEnd, MaskCallback onCloseEnd) {
    co_await PlayAndWait(m_OpenCloseAni.Get(), "Open");
    Call(onShowEnd);
    engine::Seam<AdPolicyPort>::Get().ShowInterstitial(ADPlacement::IAD_WARM_BOOT, {});
    // The interstitial is not awaited, so showTime counts from its request. With clips of 0.3 and
    // 0.2 seconds and a showTime of 1, the splash lasts about 1.5 seconds.
    co_await engine::Seconds{showTime};
    co_await PlayAndWait(m_OpenCloseAni.Get(), "Close");
    // The closing callback runs while the object is still active; switching it off is the
    // routine's last act.
    Call(onCloseEnd);
    gameObject()->SetActive(false);
}

void HotLaunchMask::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// The methods above cope with a reference left unset: no rect falls back to the cover's own
// transform, no canvas group skips the fade, and no animation waits zero seconds.
void RegisterLoadingMaskTypes() {
    engine::TypeRegistry::Register<LaunchLoadingMask>("LaunchLoadingMask")
        .Reference("m_RectTrans", &LaunchLoadingMask::m_RectTrans)
        .Reference("m_CanvasGroup", &LaunchLoadingMask::m_CanvasGroup)
        .Reference("m_BottomBgTrans", &LaunchLoadingMask::m_BottomBgTrans);
    engine::TypeRegistry::Register<SceneLoadingMask>("SceneLoadingMask")
        .Reference("m_RectTrans", &SceneLoadingMask::m_RectTrans)
        .Reference("m_CanvasGroup", &SceneLoadingMask::m_CanvasGroup)
        .Reference("m_OpenCloseAni", &SceneLoadingMask::m_OpenCloseAni);
    engine::TypeRegistry::Register<HotLaunchMask>("HotLaunchMask")
        .Reference("m_RectTrans", &HotLaunchMask::m_RectTrans)
        .Reference("m_OpenCloseAni", &HotLaunchMask::m_OpenCloseAni);
}

} // namespace game
