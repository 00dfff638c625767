/*
 * Places the build bubble over the current step and switches it between a build prompt and a
 * progress figure. Init stores the view, wires the buttons and subscribes to scene changes, after
 * which TryBindBubble pins the bubble to the new step or closes it. SetStateOutside and
 * SetStateInside pick the content, but first let HideWhenNotBuilding close the bubble where
 * nothing is being built. isShowing remembers the last requested visibility, and ShowBubbleWithAni
 * drops requests that match it.
 */
#include "game/meta/island/IslandToBuildCtr.h"

#include <cmath>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/island/Bind2D_To_3DPosUtil.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"

namespace game {

namespace {

// HasInstance is asked before Instance, and callers treat null as "no map at the moment".
IslandMapManager* Map() {
    return IslandCtrl::HasInstance() && IslandCtrl::Instance().Available() ? &IslandCtrl::Instance().MapManager()
                                                                           : nullptr;
}

void Show(engine::GameObject* go, bool on) {
    if (go != nullptr) go->SetActive(on);
}

// Clips animate these objects and may leave them faded or shrunk, so activating alone is not
// enough: alpha and scale are reset to 1 as well.
void FullyShown(engine::GameObject* go) {
    if (go == nullptr) return;
    go->SetActive(true);
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
    go->transform()->SetLocalScale(glm::vec3(1.0f));
}

template <class C> engine::GameObject* ObjectOf(const engine::Ref<C>& c) {
    return c ? c->gameObject() : nullptr;
}

} // namespace

void IslandToBuildView::RegisterType() {
    engine::TypeRegistry::Register<IslandToBuildView>("IslandToBuildView")
        .Reference("toBuildBubbleObj", &IslandToBuildView::toBuildBubbleObj)
        .Reference("buildProgressBubbleObj", &IslandToBuildView::buildProgressBubbleObj)
        .Reference("buildProgressText", &IslandToBuildView::buildProgressText)
        .Reference("BubblePos", &IslandToBuildView::BubblePos)
        .Reference("BubblePosAni", &IslandToBuildView::BubblePosAni)
        .Reference("DownloadBtn", &IslandToBuildView::DownloadBtn);
}

// Rounds to the nearest whole percent: 0.456 gives "46%", while 0.996 already reads "100%" before
// the step is fully paid.
std::string IslandToBuildCtr::PercentText(float progress) {
    const double percent = std::round(static_cast<double>(progress) * 100.0);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

void IslandToBuildCtr::Init(engine::GameObject* bubbleObj, const engine::Action<>& onTap) {
    // The cast is unchecked, so bubbleObj has to be a UI object with a RectTransform.
    selfRectTrans_ = bubbleObj != nullptr ? static_cast<engine::RectTransform*>(bubbleObj->transform()) : nullptr;
    view_ = bubbleObj != nullptr ? bubbleObj->GetComponent<IslandToBuildView>() : nullptr;
    onTap_ = onTap;
    // Taken from the real object before TryBindBubble, which may ask for closing; with a stale
    // flag that request could be dropped as already done.
    isShowing = view_ && ObjectOf(view_->BubblePosAni) != nullptr && ObjectOf(view_->BubblePosAni)->activeSelf();
    TryBindBubble();
    // The flag keeps a repeated Init from subscribing twice. If there was no map the first time, a
    // later Init can still subscribe.
    if (IslandMapManager* map = Map(); map != nullptr && !registered_) {
        map->RegisterCurSceneChange(engine::Action<>::Bind<&IslandToBuildCtr::TryBindBubble>(this));
        registered_ = true;
    }
    IslandToBuildView* view = view_.Get();
    if (view == nullptr) return;
    if (view->DownloadBtn)
        view->DownloadBtn->SetClickEvent([] {
            // The map is looked up at click time, since it may have gone or come since Init.
            if (IslandMapManager* map = Map()) map->OnDownloadBtnClicked();
        });
    if (view->toBuildBubbleObj)
        view->toBuildBubbleObj->SetClickEvent([this] {
            if (onTap_) onTap_();
        });
}

// Runs from Init and on every scene change. Finding a step only binds the bubble and refreshes its
// figure; it does not open it. Without a step the bubble closes with its animation.
void IslandToBuildCtr::TryBindBubble() {
    IslandMapManager* map = Map();
    IslandSceneItemManager* scene = map != nullptr ? map->GetCurSceneManager() : nullptr;
    engine::GameObject* step = scene != nullptr ? scene->GetCurBuildStepObj() : nullptr;
    if (step != nullptr) {
        BindBubblePos(step);
        return;
    }
    ShowBubbleWithAni(false, true);
}

void IslandToBuildCtr::BindBubblePos(engine::GameObject* stepObj) {
    engine::Transform* point = stepObj != nullptr ? stepObj->transform()->Find(BubblePosPath) : nullptr;
    // A step without a bubble point leaves the previous binding and the shown figure as they were.
    if (point == nullptr) {
        LogUtil::LogError("Not Find Cur Pos", LogModule::Island);
        return;
    }
    Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance();
    IslandToBuildView* view = view_.Get();
    if (bind != nullptr && view != nullptr && view->BubblePos) {
        bind->gameObject()->SetActive(true);
        bind->SetSourceAndTragetTrans(view->BubblePos.Get(), point);
    }
    // The newly bound step has its own progress, so the text must follow it.
    SetProgress();
}

void IslandToBuildCtr::SetProgress() {
    if (!IslandMgr::HasInstance() || !IslandMgr::Instance().HasSaveModel()) return;
    SetProgressWithAni(IslandMgr::Instance().GetCurStepProgress());
}

void IslandToBuildCtr::SetProgressWithAni(float progress) {
    IslandToBuildView* view = view_.Get();
    if (view != nullptr && view->buildProgressText) view->buildProgressText->SetText(PercentText(progress));
}

void IslandToBuildCtr::ShowBubbleWithAni(bool show, bool withAni) {
    if (show == isShowing) return;
    // Stored before the view is checked, so the request is remembered even when there is no object
    // to show.
    isShowing = show;
    IslandToBuildView* view = view_.Get();
    engine::GameObject* ani = view != nullptr ? ObjectOf(view->BubblePosAni) : nullptr;
    if (ani == nullptr) return;
    if (!withAni) {
        ani->SetActive(show);
        return;
    }
    // The object has to be active to play either clip, closing included. After "Close" it is not
    // deactivated here, so isShowing can be false while the object is still active.
    ani->SetActive(true);
    view->BubblePosAni->Play(show ? "Open" : "Close");
}

// True tells the caller to stop, because the bubble is being closed. It stays only if the map
// shows the scene being built and that scene is incomplete; having no map counts as not building.
bool IslandToBuildCtr::HideWhenNotBuilding() {
    IslandMapManager* map = Map();
    if (map != nullptr && !map->CheckCurSceneIsComplete() && map->CheckCurMapSceneIsCurBuildingScene()) return false;
    ShowBubbleWithAni(false, true);
    return true;
}

void IslandToBuildCtr::ShowProgressBubble() {
    IslandToBuildView* view = view_.Get();
    if (view == nullptr) return;
    Show(ObjectOf(view->toBuildBubbleObj), false);
    FullyShown(view->buildProgressBubbleObj.Get());
}

void IslandToBuildCtr::SetStateOutside(bool isAni) {
    if (HideWhenNotBuilding()) return;
    IslandToBuildView* view = view_.Get();
    if (view == nullptr) return;
    if (!IslandMgr::Instance().CheckCanToBuild()) {
        ShowProgressBubble();
        return;
    }
    if (isAni && view->BubblePosAni) {
        // The clip fades the prompt in over the progress: both must be there for it.
        Show(ObjectOf(view->toBuildBubbleObj), true);
        Show(view->buildProgressBubbleObj.Get(), true);
        view->BubblePosAni->Play("ToPlay");
        return;
    }
    // Without the clip its end result is set directly: prompt fully visible, progress hidden.
    FullyShown(ObjectOf(view->toBuildBubbleObj));
    Show(view->buildProgressBubbleObj.Get(), false);
}

void IslandToBuildCtr::SetStateInside(bool isAni) {
    if (HideWhenNotBuilding()) return;
    IslandToBuildView* view = view_.Get();
    if (view == nullptr) return;
    engine::GameObject* prompt = ObjectOf(view->toBuildBubbleObj);
    // The "ToBuild" clip starts from a visible prompt. If the prompt is already hidden, the
    // progress bubble is shown directly instead.
    if (isAni && view->BubblePosAni && prompt != nullptr && prompt->activeSelf()) {
        Show(view->buildProgressBubbleObj.Get(), true);
        view->BubblePosAni->Play("ToBuild");
    } else {
        ShowProgressBubble();
    }
    SetProgress();
}

// The button is bound with its own RectTransform as the source, separate from the bubble's, and
// ReleaseDownloadBtn uses that same transform to remove the binding.
void IslandToBuildCtr::BindDownloadBtn(engine::Transform* sceneTrans) {
    IslandToBuildView* view = view_.Get();
    if (view == nullptr || !view->DownloadBtn) return;
    view->DownloadBtn->gameObject()->SetActive(true);
    if (Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance())
        bind->SetSourceAndTragetTrans(static_cast<engine::RectTransform*>(view->DownloadBtn->transform()), sceneTrans);
}

void IslandToBuildCtr::ReleaseDownloadBtn() {
    IslandToBuildView* view = view_.Get();
    if (view == nullptr || !view->DownloadBtn) return;
    engine::GameObject* btn = view->DownloadBtn->gameObject();
    if (btn->activeSelf()) btn->SetActive(false);
    // Done even if the button was already hidden, so that no binding to the scene's transform is
    // left behind.
    if (Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance())
        bind->RemoveTarget2D(static_cast<engine::RectTransform*>(view->DownloadBtn->transform()));
}

} // namespace game
