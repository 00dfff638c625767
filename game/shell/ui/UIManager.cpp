/*
 * Turns calls to open, close, preload and unload screens into bundle loads and into steps that run
 * one at a time. Open puts an empty entry in the cache for an unknown view, loads it, fills the
 * entry and then queues an opening step; a screen already loaded goes straight to the queue, as
 * does a Close. The steps alone change the list of open screens and the current one, and they
 * await the hooks of UIBase, so a step sees the result of the one before. A load takes one hold on
 * its bundle, given back when the copy is refused, loses a race or is destroyed. Initialize must
 * have built the layers before a screen is opened.
 */
#include "game/shell/ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_set>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/framework/util/CloneObjectPool.h"
#include "game/shell/ui/UIConfigMgr.h"

namespace game {
namespace {

constexpr LogModule kTag = LogModule::UIModule;

// Anchors on opposite corners with zero offsets make the rectangle fill its parent at any size.
// Null is let through because RectOf gives null for an object without a RectTransform.
void Stretch(engine::RectTransform* rt) {
    if (rt == nullptr) return;
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetOffsetMin({0.0f, 0.0f});
    rt->SetOffsetMax({0.0f, 0.0f});
}

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(go->transform());
}

// These are the three layers OpeningStep has a case for. A further screen layer needs an entry
// here, a case there and a rectangle made in BuildRoot.
bool HasLayerRect(UILayer layer) {
    return layer == UILayer::Bottom || layer == UILayer::Middle || layer == UILayer::Top;
}

// Ends a queue step when its routine's frame goes, whether it ran to its end or a hook raised.
class StepGuard {
public:
    explicit StepGuard(std::function<void(bool)> onEnd) : onEnd_(std::move(onEnd)) {}
    // Runs when the coroutine frame is destroyed, on the normal end and on an exception alike. The
    // callback must not throw, since an exception leaving a destructor ends the program.
    ~StepGuard() { onEnd_(finished); }
    // A copy would report the end of the same step twice, and StepEnded would then pop a step that
    // never ran.
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
    bool finished = false;

private:
    std::function<void(bool)> onEnd_;
};

} // namespace

engine::Routine UIManager::Initialize(engine::Camera* InUICam) {
    if (isInitialized_) co_return;
    // Set before the first wait, so a second call made while the first is still building returns
    // at once. It therefore turns true before the layers exist; IsReady tells when they do.
    isInitialized_ = true;
    UIConfigMgr::Initialize();
    co_await engine::NextFrame{};
    const ScreenAdapter& adapter = ScreenAdapter::Instance();
    if (InUICam != nullptr) {
        InUICam->SetOrthographic(true);
        InUICam->SetOrthographicSize(adapter.CameraOrthographicSize);
        // Takes only the Hide bit out and leaves the others as they were: if Hide were bit 3, a
        // mask of 15 would become 15 & ~8 = 7.
        InUICam->SetCullingMask(InUICam->cullingMask() & ~engine::LayerMask::GetMask({"Hide"}));
    }
    // The camera can be destroyed during the wait below, so it is kept in a Ref; Get then gives
    // null and BuildRoot goes on without a camera.
    engine::Ref<engine::Camera> camera(InUICam);
    co_await WaitCache::ForEndOfFrame();
    // These only save early reallocations. CAPACITY_I is no limit on how many screens can be
    // loaded, open or remembered.
    m_Histories.reserve(CAPACITY_I);
    m_ActiveUI.reserve(CAPACITY_I);
    caches.reserve(CAPACITY_I);
    BuildRoot(camera.Get(), adapter.DesignResolution);
    co_await WaitCache::ForEndOfFrame();
    CloneObjectPool::Init();
    frameLogicHandler = FrameHandler::Get();
    // The back-home block counts down only from here on; a time set earlier stays as it is until
    // the hook runs.
    frameLogicHandler->RegisterUpdateAction(engine::Action<>::Bind<&UIManager::UpdatePerFrame>(this));
}

// Components already on the manager's object are reused and only absent ones are added, so
// settings made here override what the object came with.
void UIManager::BuildRoot(engine::Camera* InUICam, const glm::vec2& designResolution) {
    auto* root = dynamic_cast<engine::RectTransform*>(transform());
    if (root == nullptr) root = gameObject()->ReplaceTransform<engine::RectTransform>();
    engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (canvas == nullptr) canvas = gameObject()->AddComponent<engine::Canvas>();
    if (InUICam != nullptr) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(InUICam);
    }
    engine::CanvasScaler* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr) scaler = gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(designResolution);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // The order of this list is the drawing order, because each new object becomes the last
    // sibling. Layers not listed, such as Main and Tip, keep an empty entry, and GetLayerRootTrans
    // answers null for them.
    for (const UILayer layer : {UILayer::Bg, UILayer::Bottom, UILayer::Middle, UILayer::Top, UILayer::Mask}) {
        engine::GameObject* go = engine::UIObjects::Create(UILayerName(layer), root);
        go->transform()->SetAsLastSibling();
        Stretch(RectOf(go));
        layerDataArr[static_cast<size_t>(layer)] = UILayerData{engine::Ref<engine::GameObject>(go),
                                                               engine::Ref<engine::RectTransform>(RectOf(go))};
    }
    engine::GameObject* maskGo = layerDataArr[static_cast<size_t>(UILayer::Mask)].GameObj.Get();
    engine::GameObject* img = engine::UIObjects::Create("Img", maskGo->transform());
    Stretch(RectOf(img));
    auto* catcher = img->AddComponent<engine::Image>();
    // With alpha zero the image is not seen, but as a raycast target it still takes the taps that
    // would reach the screens below.
    catcher->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    catcher->SetRaycastTarget(true);
    // From this assignment on IsReady is true and the touch-mask calls have an effect. The lines
    // below expect a Canvas on the mask object that this method does not add itself, so the UIMask
    // has to come first.
    mask = maskGo->AddComponent<UIMask>();
    engine::Canvas* maskCanvas = maskGo->GetComponent<engine::Canvas>();
    maskCanvas->SetOverrideSorting(true);
    maskCanvas->SetSortingOrder(MASK_SORTING_ORDER);
}

engine::RectTransform* UIManager::GetLayerRootTrans(UILayer InLayer) const {
    const auto i = static_cast<size_t>(InLayer);
    // One comparison covers both ends: a negative enum value would turn into a huge size_t and
    // fail it too.
    if (i >= layerDataArr.size()) return nullptr;
    return layerDataArr[i].RectTrans.Get();
}

// ---- Loading

void UIManager::LoadUI(UIView InUIName, std::function<void(UIBase*)> InCallback, UIParam InParam) {
    // The callback is the only way a loaded screen reaches an owner. Without one, the copy and its
    // bundle hold could not be given back by anybody.
    if (!InCallback) {
        LogUtil::LogError("Do not allow loading of unbound callbacks!", kTag);
        return;
    }
    const std::string view = UIViewUtil::Name(InUIName);
    const UIInfo* info = nullptr;
    if (!UIConfigMgr::GetUIInfo(InUIName, info)) {
        LogUtil::LogErrorFormat("Can not load ui config named: {0}", kTag, view);
        // This runs before LoadUI returns, so a caller must have its own state in place
        // beforehand. Open adds its cache entry and its mask request first for that reason.
        InCallback(nullptr);
        return;
    }
    engine::Ref<UIManager> self(this);
    auto onTemplate = [self, InUIName, view, callback = std::move(InCallback),
                       param = std::move(InParam)](std::shared_ptr<engine::Prefab> prefab) {
        UIManager* mgr = self.Get();
        if (mgr == nullptr) {
            // The manager went away during the load. The hold on the bundle still has to go back,
            // while the callback is dropped with the manager it would have worked on.
            ReleaseBundle(InUIName);
            return;
        }
        // The one way out for a load that fails after the bundle was asked for: the copy, if there
        // is one, is hidden and destroyed, the hold goes back, and the callback gets null. Each
        // use must be followed by a return, or the callback would run twice.
        auto refuse = [&](engine::GameObject* copy) {
            if (copy != nullptr) {
                copy->SetActive(false);
                engine::Destroy(copy);
            }
            ReleaseBundle(InUIName);
            callback(nullptr);
        };
        if (!prefab) {
            LogUtil::LogErrorFormat("[UIManager] Can not load {0}.", kTag, view);
            refuse(nullptr);
            return;
        }
        engine::GameObject* copy = engine::Instantiate(prefab.get());
        UIBase* ui = copy != nullptr ? copy->GetComponent<UIBase>() : nullptr;
        if (ui == nullptr) {
            LogUtil::LogErrorFormat("[UIManager] The bound UIBase script was not found on ui: {0} ", kTag, view);
            refuse(copy);
            return;
        }
        // Checked before InitializeByMgr, so that no hook runs on a screen that could not be
        // placed, and so that the parent looked up further down is not null.
        if (!HasLayerRect(ui->Layer())) {
            LogUtil::LogErrorFormat("[UIManager] UI:{0} is on the layer {1}, which has no rectangle to open it in.",
                                    kTag, view, UILayerName(ui->Layer()));
            refuse(copy);
            return;
        }
        copy->SetName(view);
        bool accepted = false;
        // A hook may raise here. Caught, it ends in the refusal below like a plain false; let
        // through, it would skip the callback, and Open's empty cache entry and mask request would
        // stay for good.
        try {
            accepted = ui->InitializeByMgr(mgr, param);
        } catch (const std::exception& e) {
            LogUtil::LogErrorFormat("[UIManager] UI:{0} failed to initialise: {1}", kTag, view, e.what());
        } catch (...) {
            LogUtil::LogErrorFormat("[UIManager] UI:{0} failed to initialise.", kTag, view);
        }
        if (!accepted) {
            refuse(copy);
            return;
        }
        // The parent comes first, so the anchors set by Stretch refer to the layer's rectangle.
        // The callback gets the screen only when it is fully in place.
        copy->transform()->SetParent(mgr->GetLayerRootTrans(ui->Layer()), false);
        Stretch(RectOf(copy));
        callback(ui);
    };
    // The path names the bundle and the name the asset in it: a view HomePage is asked for as
    // HomePage.prefab. ReleaseBundle picks the manager by the same flag, so that a hold goes back
    // where it was taken.
    if (info->isLocal) {
        LocalAssetBundleMgr::LoadAssetAsync<engine::Prefab>(info->path, info->name + ".prefab", std::move(onTemplate));
    } else {
        RemoteAssetBundleMgr::LoadAssetAsync<engine::Prefab>(info->path, info->name + ".prefab", std::move(onTemplate));
    }
}

// Gives back one hold, so it is called once for each load given up. It is static because a load
// can end after the manager is gone; a view without configuration took no hold and is passed over.
void UIManager::ReleaseBundle(UIView view) {
    const auto& paths = UIConfigMgr::uiPaths();
    const auto it = paths.find(view);
    if (it == paths.end()) return;
    if (it->second.isLocal) {
        LocalAssetBundleMgr::ReleaseAsset(it->second.path, false);
    } else {
        RemoteAssetBundleMgr::ReleaseAsset(it->second.path, false);
    }
}

// Deals with the object only. The caller takes the screen out of the cache and the lists and gives
// the bundle hold back.
void UIManager::DestroyScreen(UIBase* screen) {
    if (screen == nullptr) return;
    engine::GameObject* go = screen->gameObject();
    go->SetActive(false);
    engine::Destroy(go);
}

bool UIManager::LostRace(UIView view, UIBase* screen) {
    const auto it = caches.find(view);
    // No entry, an empty one or the same screen mean there is no rival, and the caller may store
    // its copy. After true the copy is already destroyed and its hold returned, so the caller must
    // not touch it again.
    if (it == caches.end() || !it->second || it->second.Get() == screen) return false;
    DestroyScreen(screen);
    ReleaseBundle(view);
    return true;
}

UIBase* UIManager::GetCached(UIView view) const {
    const auto it = caches.find(view);
    // Null stands both for a view without an entry and for one still loading; IsCached tells the
    // two apart.
    return it == caches.end() ? nullptr : it->second.Get();
}

// ---- Opening

void UIManager::Open(UIView InUIName, UIView InFrom, UIParam InParam, bool InNeedPlayAnim) {
    MaskHold call(this);
    const std::string view = UIViewUtil::Name(InUIName);
    const auto it = caches.find(InUIName);
    // The cache has three answers: no entry means not loaded, an empty entry means a load is under
    // way, and a filled one is ready to open.
    if (it == caches.end()) {
        // A MaskHold would end with this call, while the load goes on. This request is therefore
        // paired by hand with the RemoveTouchMask at the end of the callback.
        AddTouchMask();
        caches[InUIName] = engine::Ref<UIBase>();
        engine::Ref<UIManager> self(this);
        // The parameter is used twice, by InitializeByMgr during the load and by the opening step
        // afterwards, so one copy is kept for the step.
        UIParam param = InParam;
        LoadUI(
            InUIName,
            [self, InUIName, view, InFrom, param, InNeedPlayAnim](UIBase* ui) {
                UIManager* mgr = self.Get();
                if (mgr == nullptr) return;
                if (ui == nullptr) {
                    LogUtil::LogErrorFormat("OpenUI {0} is null.", kTag, view);
                    const auto entry = mgr->caches.find(InUIName);
                    // Only an entry that is still empty goes, since a preload of the same view may
                    // have filled it meanwhile. With the entry gone, the next Open loads again.
                    if (entry != mgr->caches.end() && !entry->second) mgr->caches.erase(entry);
                } else {
                    UIBase* screen = ui;
                    // When a preload stored its screen first, this copy has been destroyed, and
                    // the stored screen is the one to open.
                    if (mgr->LostRace(InUIName, ui)) {
                        screen = mgr->caches[InUIName].Get();
                    } else {
                        mgr->caches[InUIName] = engine::Ref<UIBase>(ui);
                    }
                    screen->OpenFrom = InFrom;
                    engine::Ref<UIBase> target(screen);
                    mgr->Enqueue([mgr, target, param, InNeedPlayAnim] {
                        return mgr->OpeningStep(target, param, InNeedPlayAnim);
                    });
                }
                // Comes after Enqueue, so an opening step that starts at once takes its own
                // request before this one is returned, and taps find no gap.
                mgr->RemoveTouchMask();
            },
            std::move(InParam));
        return;
    }
    // The view is still loading. This second Open is dropped together with its parameter, and the
    // first one opens the screen.
    if (!it->second) {
        LogUtil::LogErrorFormat("{0} is in cache but value is null", kTag, view);
        return;
    }
    // Changed at the call and not in the queue, so the screen carries the new origin before its
    // step has run.
    it->second->OpenFrom = InFrom;
    engine::Ref<UIBase> target = it->second;
    Enqueue([this, target, param = std::move(InParam), InNeedPlayAnim] {
        return OpeningStep(target, param, InNeedPlayAnim);
    });
}

// A covered screen counts as open: it is still in the list, Open only refreshes it, and it can be
// closed.
bool UIManager::IsOpen(const UIBase* ui) {
    return ui != nullptr && (ui->State() == UIState::Enabled || ui->State() == UIState::Covered);
}

// The entry leaves the list at once, while the close runs beside the queue without animation, so
// the opening step does not wait for it. Entries above the index move down by one, which is why
// callers walk the list from its end.
void UIManager::ReplaceActive(size_t index) {
    engine::Ref<UIBase> replaced = m_ActiveUI[index];
    m_ActiveUI.erase(m_ActiveUI.begin() + static_cast<std::ptrdiff_t>(index));
    if (replaced) StartCoroutine(ClosingRoutine(replaced, false, true));
}

void UIManager::DropFromHistories(const UIBase* ui) {
    std::erase_if(m_Histories, [ui](const engine::Ref<UIBase>& h) { return !h || h.Get() == ui; });
}

engine::Routine UIManager::OpeningStep(engine::Ref<UIBase> S, UIParam InParam, bool InNeedPlayAnim) {
    MaskHold step(this);
    if (!S) co_return;
    // Judged when the step runs, not when Open was called. Of two queued opens of one closed
    // screen, the first opens it and the second refreshes it.
    if (IsOpen(S.Get())) {
        S->CallRefreshByMgr(InParam);
        co_return;
    }
    // A current screen that is no longer open covers nothing and is replaced by nothing.
    UIBase* current = IsOpen(m_CurrentUI.Get()) ? m_CurrentUI.Get() : nullptr;
    switch (S->Layer()) {
    case UILayer::Top:
        // A Top screen over another Top one covers and replaces nothing; both stay in the list.
        if (current != nullptr && (current->Layer() == UILayer::Bottom || current->Layer() == UILayer::Middle))
            current->CallCoveredByOtherUIByMgr(S.Get(), S->NeedCloseCoveredUI(), false);
        break;
    case UILayer::Middle:
        if (current == nullptr) break;
        if (current->Layer() == UILayer::Bottom) {
            current->CallCoveredByOtherUIByMgr(S.Get(), S->NeedCloseCoveredUI(), false);
        } else if (current->Layer() == UILayer::Middle) {
            if (!m_ActiveUI.empty()) ReplaceActive(m_ActiveUI.size() - 1);
        } else if (current->Layer() == UILayer::Top) {
            // Everything above the last Bottom screen goes, dead entries included. With HomePage,
            // SettingPop, RateThanksPop and DownloadPop open, the indices 3, 2 and 1 are replaced
            // and 0 ends the loop.
            for (size_t i = m_ActiveUI.size(); i-- > 0;) {
                if (m_ActiveUI[i] && m_ActiveUI[i]->Layer() == UILayer::Bottom) break;
                ReplaceActive(i);
            }
        }
        break;
    case UILayer::Bottom:
        for (size_t i = m_ActiveUI.size(); i-- > 0;) {
            UIBase* open = m_ActiveUI[i].Get();
            // Has to come before ReplaceActive, which takes the entry out of the list. Popups are
            // never remembered, nor are Bottom screens whose CanBack is false.
            if (open != nullptr && open->Layer() == UILayer::Bottom && open->CanBack())
                m_Histories.emplace_back(open);
            ReplaceActive(i);
        }
        // Opened again, a remembered screen is no longer one to go back to.
        DropFromHistories(S.Get());
        break;
    default:
        co_return;
    }
    // The screen joins the open list only after this wait. If the preparation raises, the step
    // ends and the list does not hold a screen that was never shown.
    co_await S->CallPrepareLoadByMgrAsync(InParam);
    co_await OpenRoutine(S, InParam, InNeedPlayAnim);
}

engine::Routine UIManager::OpenRoutine(engine::Ref<UIBase> S, UIParam InParam, bool InNeedPlayAnim) {
    MaskHold open(this);
    // Checked again, because the screen can be destroyed while its preparation was awaited.
    if (!S) co_return;
    // Listed before it is enabled, so CheckUIExist finds it and Unload refuses it while its
    // opening animation still plays.
    m_ActiveUI.push_back(S);
    m_CurrentUI = S;
    co_await S->CallEnableByMgrAsync(std::move(InParam), InNeedPlayAnim);
}

// ---- Closing

void UIManager::Close(UIBase* InUI) {
    MaskHold call(this);
    if (InUI == nullptr) {
        LogUtil::LogError("Can not close a null UI.", kTag);
        return;
    }
    // Dead entries go first, so the next check counts only screens that one could go back to.
    std::erase_if(m_Histories, [](const engine::Ref<UIBase>& h) { return !h; });
    // With one screen open and nothing remembered, a close would leave an empty UI. ThemePage
    // alone with HomePage in the history passes, since HomePage is reopened.
    if (m_ActiveUI.size() == 1 && m_Histories.empty()) {
        LogUtil::LogError("Can not close the last Bottom UI.", kTag);
        return;
    }
    if (!IsOpen(InUI)) {
        LogUtil::LogErrorFormat("UIBase status error: {0}.", kTag, UIStateName(InUI->State()));
        return;
    }
    engine::Ref<UIBase> target(InUI);
    Enqueue([this, target] { return ClosingStep(target); });
}

void UIManager::Close(UIView InUIName) {
    const auto it = caches.find(InUIName);
    if (it == caches.end()) {
        LogUtil::LogErrorFormat("Cannot close a UI named: {0} that has not been loaded yet", kTag,
                                UIViewUtil::Name(InUIName));
        return;
    }
    // For a view that is still loading this passes null, which the other overload logs and
    // refuses.
    Close(it->second.Get());
}

void UIManager::CloseWithReleaseUI(UIView InUIName) {
    const auto it = caches.find(InUIName);
    if (it == caches.end()) {
        LogUtil::LogErrorFormat("Cannot close a UI named: {0} that has not been loaded yet", kTag,
                                UIViewUtil::Name(InUIName));
        return;
    }
    // Only marks the screen. ClosingRoutine reads the mark after the screen is disabled and
    // destroys it then.
    if (it->second) it->second->SetNeedRelease(true);
    Close(it->second.Get());
}

int64_t UIManager::LastIndexOf(UIView view) const {
    for (size_t i = m_ActiveUI.size(); i-- > 0;)
        if (m_ActiveUI[i] && m_ActiveUI[i]->Name() == view) return static_cast<int64_t>(i);
    return -1;
}

engine::Routine UIManager::ClosingStep(engine::Ref<UIBase> S) {
    MaskHold step(this);
    if (!S) co_return;
    const int64_t index = LastIndexOf(S->Name());
    if (index < 0) {
        // A second close of the same screen queued before the first one ran.
        LogUtil::LogErrorFormat("The UI {0} is not open any more; its close is skipped.", kTag,
                                UIViewUtil::Name(S->Name()));
        co_return;
    }
    if (S->Layer() != UILayer::Bottom) {
        co_await ClosingRoutine(S, true, true);
        // The position is searched anew, since the list may have changed during the closing
        // animation. The step over `it` is needed because a reverse iterator's base is one past
        // its element: for the last of three entries base is 3, and next(it).base() is 2.
        const auto it = std::find(m_ActiveUI.rbegin(), m_ActiveUI.rend(), S);
        if (it != m_ActiveUI.rend()) m_ActiveUI.erase(std::next(it).base());
        if (!m_ActiveUI.empty() && m_ActiveUI.back()) {
            UIBase* below = m_ActiveUI.back().Get();
            below->CallCoveredUIWasRemovedByMgr(S.Get(), S->NeedCloseCoveredUI(), false);
            m_CurrentUI = below;
        } else if (m_ActiveUI.empty()) {
            m_CurrentUI = nullptr;
        }
        co_return;
    }
    // Not awaited, so the remembered screen opens while this one is still closing.
    StartCoroutine(ClosingRoutine(S, true, true));
    const int64_t now = LastIndexOf(S->Name());
    if (now >= 0) m_ActiveUI.erase(m_ActiveUI.begin() + static_cast<std::ptrdiff_t>(now));
    while (!m_Histories.empty()) {
        engine::Ref<UIBase> previous = m_Histories.back();
        m_Histories.pop_back();
        // Remembered screens that were unloaded or destroyed meanwhile are passed over.
        if (!previous || previous->State() != UIState::Disabled) continue;
        // Going back passes an empty parameter and leaves out the preparation that OpeningStep
        // awaits first.
        co_await OpenRoutine(previous, UIParam{}, true);
        co_return;
    }
    // With popups left open, the current screen stays the one just closed. OpeningStep copes with
    // that by asking IsOpen before it uses it.
    if (m_ActiveUI.empty()) m_CurrentUI = nullptr;
}

engine::Routine UIManager::ClosingRoutine(engine::Ref<UIBase> S, bool InNeedPlayAnim, bool InIsClosed) {
    MaskHold close(this);
    if (!S) co_return;
    co_await S->CallDisableByMgrAsync(InNeedPlayAnim, InIsClosed);
    if (S && S->NeedRelease()) {
        // Read before the screen is destroyed, because the bundle is found by the view afterwards.
        const UIView view = S->Name();
        const auto it = caches.find(view);
        // The entry is removed only if it still holds this very screen.
        if (it != caches.end() && it->second == S) caches.erase(it);
        DropFromHistories(S.Get());
        DestroyScreen(S.Get());
        ReleaseBundle(view);
    }
}

// ---- The queue

void UIManager::Enqueue(Step step) {
    executionQueue.push_back(std::move(step));
    // The running step stays at the front until it ends. A size of one thus means the queue was
    // idle; otherwise StepEnded starts the new step in its turn.
    if (executionQueue.size() == 1) RunHead();
}

void UIManager::RunHead() {
    if (executionQueue.empty() || IsDestroyed() || !isActiveAndEnabled()) return;
    StartCoroutine(RunStep(executionQueue.front()));
}

// The step is taken by value, so its captures live in this coroutine's frame even if the queue is
// cleared while it runs.
engine::Routine UIManager::RunStep(Step step) {
    engine::Ref<UIManager> self(this);
    StepGuard guard([self](bool finished) {
        UIManager* mgr = self.Get();
        if (mgr == nullptr) return;
        if (!finished) LogUtil::LogError("A UI step ended with an error; the queue goes on.", kTag);
        mgr->StepEnded();
    });
    co_await step();
    // Reached only when the step did not raise; otherwise the guard logs the error, and in both
    // cases it moves the queue on.
    guard.finished = true;
}

void UIManager::StepEnded() {
    // OnDestroy can empty the queue while a step runs, and pop_front on an empty deque is
    // undefined.
    if (executionQueue.empty()) return;
    executionQueue.pop_front();
    RunHead();
}

// ---- Preloading and unloading

void UIManager::Preload(const std::vector<UIView>& InUIList, const engine::Action<>& InOnComplete) {
    std::vector<UIView> views;
    std::unordered_set<UIView> seen;
    // Duplicates must go, since the completion waits for as many ends as there are views:
    // SettingPop twice and WinPop once make a total of 2.
    for (const UIView v : InUIList)
        if (seen.insert(v).second) views.push_back(v);
    // Shared by the callbacks of all loads, which outlive this call. The action fires once, when
    // the count reaches the total, and that can be before Preload returns if the views are already
    // cached.
    auto state = std::make_shared<std::pair<size_t, engine::Action<>>>(0, InOnComplete);
    const size_t total = views.size();
    auto done = [state, total] {
        if (++state->first == total && state->second) state->second();
    };
    if (total == 0) {
        if (InOnComplete) InOnComplete();
        return;
    }
    engine::Ref<UIManager> self(this);
    for (const UIView view : views) {
        // An entry that is still loading for an Open counts as done as well; its load is not
        // waited for.
        if (caches.contains(view)) {
            done();
            continue;
        }
        // A preload writes no placeholder, so an Open made meanwhile starts a load of its own.
        // LostRace then keeps the copy that was stored first.
        LoadUI(view, [self, view, done](UIBase* ui) {
            UIManager* mgr = self.Get();
            if (mgr != nullptr && ui != nullptr) {
                if (!mgr->LostRace(view, ui)) {
                    ui->CloseForPreload();
                    mgr->caches[view] = engine::Ref<UIBase>(ui);
                }
            } else if (ui == nullptr) {
                LogUtil::LogErrorFormat("Error in UIManager Preload {0} ui is null", kTag, UIViewUtil::Name(view));
            }
            // Counted after a failure too, or one bad view would hold the completion back for
            // ever.
            done();
        });
    }
}

void UIManager::Unload(const std::vector<UIView>& InUIList) {
    for (const UIView view : InUIList) {
        const auto it = caches.find(view);
        if (it == caches.end() || !it->second) continue;
        // Taken out of the entry first, because the erase below ends the iterator and the Ref it
        // leads to.
        UIBase* ui = it->second.Get();
        if (std::find(m_ActiveUI.begin(), m_ActiveUI.end(), it->second) != m_ActiveUI.end() || IsOpen(ui)) {
            LogUtil::LogErrorFormat("Can not unload the UI {0} while it is open.", kTag, UIViewUtil::Name(view));
            continue;
        }
        caches.erase(it);
        DropFromHistories(ui);
        DestroyScreen(ui);
        ReleaseBundle(view);
    }
}

bool UIManager::CheckUIExist(UIView uiView) const {
    return std::any_of(m_ActiveUI.begin(), m_ActiveUI.end(),
                       [uiView](const engine::Ref<UIBase>& ui) { return ui && ui->Name() == uiView; });
}

// ---- Touch mask and back-home block

void UIManager::AddTouchMask() {
    // Does nothing until BuildRoot has made the mask. Requests are counted, so each one needs its
    // own RemoveTouchMask.
    if (mask) mask->AddTouchMask();
}

void UIManager::RemoveTouchMask() {
    if (mask) mask->RemoveTouchMask();
}

void UIManager::AddTouchMaskByTime(float duration) {
    if (mask) mask->AddTouchMaskByTime(duration);
}

void UIManager::SetBackHomeBlockTime(float duration) {
    // A shorter time never cuts a running block: 0.2 after 0.5 leaves 0.5.
    if (duration > backHomeBlockTime) backHomeBlockTime = duration;
}

void UIManager::UpdatePerFrame() {
    if (backHomeBlockTime <= 0.0f) return;
    backHomeBlockTime = std::max(0.0f, backHomeBlockTime - engine::Time::deltaTime());
}

void UIManager::OnDestroy() {
    // Emptied first, so that a step ending after this finds nothing more to start.
    executionQueue.clear();
    if (frameLogicHandler != nullptr) {
        frameLogicHandler->Release();
        frameLogicHandler = nullptr;
    }
    MonoSingleton<UIManager>::OnDestroy();
}

} // namespace game
