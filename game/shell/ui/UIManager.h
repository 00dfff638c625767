// The owner of every screen and popup: builds the UI root with its layers and the touch mask,
// loads screen templates from bundles by view, keeps the loaded screens, and opens and closes them
// by the rules of their layers through one serial queue of steps, while the counted touch mask
// keeps taps away. A Bottom screen replaces all open screens and may be remembered for going back;
// Middle and Top screens cover or replace what is under them.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "game/framework/core/BindGameObjAttribute.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/shell/ui/UIBase.h"
#include "game/shell/ui/UIMask.h"

namespace game {

class FrameHandler;

struct UILayerData {
    engine::Ref<engine::GameObject> GameObj;
    engine::Ref<engine::RectTransform> RectTrans;
};

class UIManager : public MonoSingleton<UIManager> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"UIRoot"};
    using BindGameObjClass = UIManager;
    static constexpr int32_t CAPACITY_I = 16;
    // The sorting order of the touch mask's canvas, above every screen.
    static constexpr int32_t MASK_SORTING_ORDER = 600;

    // Builds the UI once: the configuration, the camera, the root and its layers, the frame hook.
    engine::Routine Initialize(engine::Camera* InUICam);
    bool isInitialized() const { return isInitialized_; }
    // True from the third step of Initialize on: the layers and the mask exist.
    bool IsReady() const { return static_cast<bool>(mask); }

    void Open(UIView InUIName, UIView InFrom = UIView::None, UIParam InParam = {}, bool InNeedPlayAnim = true);
    void Close(UIBase* InUI);
    void Close(UIView InUIName);
    void CloseWithReleaseUI(UIView InUIName);
    bool CheckUIExist(UIView uiView) const;
    void Preload(const std::vector<UIView>& InUIList, const engine::Action<>& InOnComplete = {});
    void Unload(const std::vector<UIView>& InUIList);
    // Loads and sets up one screen; the callback gets it, or null after a failed load.
    void LoadUI(UIView InUIName, std::function<void(UIBase*)> InCallback, UIParam InParam = {});

    engine::RectTransform* GetLayerRootTrans(UILayer InLayer) const;
    UIBase* CurrentUI() const { return m_CurrentUI.Get(); }

    void AddTouchMask();
    void RemoveTouchMask();
    void AddTouchMaskByTime(float duration);
    bool IsTouchMask() const { return mask && mask->IsShow(); }
    bool IsBlock() const { return IsTouchMask(); }
    UIMask* Mask() const { return mask.Get(); }

    void SetBackHomeBlockTime(float duration);
    bool CheckIsBackHomeBlock() const { return backHomeBlockTime > 0.0f; }
    void UpdatePerFrame();

    // What the manager holds, for its callers' checks.
    const std::vector<engine::Ref<UIBase>>& ActiveUI() const { return m_ActiveUI; }
    const std::vector<engine::Ref<UIBase>>& Histories() const { return m_Histories; }
    // The loaded screen of the view; null while it loads or when it is not loaded.
    UIBase* GetCached(UIView view) const;
    bool IsCached(UIView view) const { return caches.contains(view); }
    size_t PendingSteps() const { return executionQueue.size(); }

    void OnDestroy() override;
    const char* TypeName() const override { return "UIManager"; }

private:
    // One touch-mask request for as long as it lives, so a step that fails half-way still gives
    // its requests back.
    class MaskHold {
    public:
        explicit MaskHold(UIManager* mgr) : mgr_(mgr) { mgr->AddTouchMask(); }
        ~MaskHold() {
            if (UIManager* mgr = mgr_.Get()) mgr->RemoveTouchMask();
        }
        MaskHold(const MaskHold&) = delete;
        MaskHold& operator=(const MaskHold&) = delete;

    private:
        engine::Ref<UIManager> mgr_;
    };
    using Step = std::function<engine::Routine()>;

    void BuildRoot(engine::Camera* InUICam, const glm::vec2& designResolution);
    void Enqueue(Step step);
    void RunHead();
    engine::Routine RunStep(Step step);
    void StepEnded();
    engine::Routine OpeningStep(engine::Ref<UIBase> S, UIParam InParam, bool InNeedPlayAnim);
    engine::Routine OpenRoutine(engine::Ref<UIBase> S, UIParam InParam, bool InNeedPlayAnim);
    engine::Routine ClosingStep(engine::Ref<UIBase> S);
    engine::Routine ClosingRoutine(engine::Ref<UIBase> S, bool InNeedPlayAnim, bool InIsClosed);
    // Removes the entry at `index` of the open screens and closes it beside the queue.
    void ReplaceActive(size_t index);
    // The loaded copy came in while the cache already holds another screen of its view.
    bool LostRace(UIView view, UIBase* screen);
    void DestroyScreen(UIBase* screen);
    static void ReleaseBundle(UIView view);
    static bool IsOpen(const UIBase* ui);
    int64_t LastIndexOf(UIView view) const;
    void DropFromHistories(const UIBase* ui);

    engine::Ref<UIMask> mask;
    float backHomeBlockTime = 0.0f;
    FrameHandler* frameLogicHandler = nullptr;
    std::array<UILayerData, static_cast<size_t>(UILayer::Max)> layerDataArr{};
    bool isInitialized_ = false;
    std::unordered_map<UIView, engine::Ref<UIBase>> caches;
    std::vector<engine::Ref<UIBase>> m_Histories;
    std::vector<engine::Ref<UIBase>> m_ActiveUI;
    engine::Ref<UIBase> m_CurrentUI;
    std::deque<Step> executionQueue;
};

} // namespace game
