// The base of every screen and popup: finds the parts of its template the UI manager needs (canvas,
// raycaster, panel, canvas group, shadow, animation), keeps the screen's state, plays its open and
// close animations and keeps its texts in the player's language. Only the UI manager drives the life
// cycle; each screen overrides the hooks it needs.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/framework/localization/ILocalizationHandle.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/shell/ui/UIView.h"

namespace game {

class UIManager;

enum class UILayer : int32_t { Bg = 0, Bottom = 1, Main = 2, Middle = 3, Top = 4, Tip = 5, Mask = 6, Max = 7 };
enum class UIState : int32_t { Released = 0, Loaded = 1, Opening = 2, Enabled = 3, Covered = 4, Disabled = 5 };

std::string UILayerName(UILayer layer);
std::string UIStateName(UIState state);

// The untyped open parameter a caller hands a screen's hooks; empty when the caller gives none.
using UIParam = std::any;

class UIBase : public engine::Behaviour, public ILocalizationHandle {
public:
    // Authored in the template.
    bool m_PropertyCondition = true;
    UIView m_PrefabName = UIView::None;
    UILayer m_Layer = UILayer::Bottom;
    bool m_NeedCloseCoveredUI = false;
    bool m_CanBack = false;
    bool m_NeedRelease = false;
    float m_BgAlpha = 0.7f;

    UIView Name() const { return m_PrefabName; }
    UILayer Layer() const { return m_Layer; }
    bool NeedCloseCoveredUI() const { return m_NeedCloseCoveredUI; }
    bool CanBack() const { return m_CanBack; }
    bool NeedRelease() const { return m_NeedRelease; }
    void SetNeedRelease(bool InFlag) { m_NeedRelease = InFlag; }

    UIManager* UIMgr() const { return uiMgr_.Get(); }
    engine::GameObject* GameObj() const override { return gameObj_.Get(); }
    engine::RectTransform* RootRectTrans() const { return rootRectTrans_.Get(); }
    engine::RectTransform* PanelRectTrans() const { return panelRectTrans_.Get(); }
    engine::Canvas* Canvas() const { return canvas_.Get(); }
    // The canvas's sorting order; 101 (with an error line) without a canvas.
    int32_t BaseCanvasOrder() const;
    engine::GraphicRaycaster* raycaster() const { return raycaster_.Get(); }
    engine::CanvasGroup* CanvasGrp() const { return canvasGrp_.Get(); }
    engine::Image* ShadowImg() const { return shadowImg_.Get(); }
    UIState State() const { return state_; }
    virtual engine::Animation* Ani() const { return ani_.Get(); }
    virtual void SetAni(engine::Animation* ani) { ani_ = ani; }
    bool hasBindAnim() const { return hasBindAnim_; }
    virtual const std::string& OpenClipName() const { return openClipName_; }
    virtual void SetOpenClipName(std::string name) { openClipName_ = std::move(name); }
    virtual const std::string& CloseClipName() const { return closeClipName_; }
    virtual void SetCloseClipName(std::string name) { closeClipName_ = std::move(name); }
    LocalizationType Localization() const override { return localization_; }
    void OnLocalizationUpdated(LocalizationManager& InLocalizationMgr) override;
    std::string ToString() const override { return UIViewUtil::Name(m_PrefabName); }

    // The view the screen was last opened from (set by the manager).
    UIView OpenFrom = UIView::None;

    // Called by the UI manager only. False when the template is refused (no "Panel").
    bool InitializeByMgr(UIManager* InUIMgr, const UIParam& InParam);
    void CloseForPreload();
    engine::Routine CallPrepareLoadByMgrAsync(UIParam InParam);
    engine::Routine CallEnableByMgrAsync(UIParam InParam, bool InNeedPlayAnim);
    void CallRefreshByMgr(const UIParam& InParam);
    void CallCoveredByOtherUIByMgr(UIBase* InCoveredUIBase, bool InNeedHideSelf = false,
                                   bool InNeedPlayCloseAnim = false);
    void CallCoveredUIWasRemovedByMgr(UIBase* InRemovedUIBase, bool InNeedShowSelf = false,
                                      bool InNeedPlayOpenAnim = false);
    engine::Routine CallDisableByMgrAsync(bool InNeePlayAnim, bool InIsClosed);

    // Asks the owning manager to close this screen.
    void Close();

    void OnDestroy() override;
    const char* TypeName() const override { return "UIBase"; }

    // The serialised settings of every screen type, for its registration.
    // The base's prefab fields, for a screen's registration (game/shell/ui/UIBaseFields.h).
    template <class T> static void RegisterFields(engine::TypeRegistry::Builder<T>& b);
    static void RegisterType();

    // The shared wait of the fade used when a screen has no clips.
    static constexpr float FadeWaitSeconds = 0.2f;

protected:
    virtual void UIAwake(const UIParam& /*InParam*/) {}
    virtual engine::Routine UIStartAsync();
    virtual engine::Routine UIPreloadAsync(UIParam InParam);
    virtual engine::Routine UIStartToEnableAsync(UIParam InParam);
    virtual void UIWillShow(const UIParam& /*InParam*/) {}
    virtual void UIEnable(const UIParam& /*InParam*/) {}
    virtual void UIRefresh(const UIParam& /*InParam*/) {}
    virtual void OnUICoveredByOtherUI(UIBase* /*InCoveredUIBase*/) {}
    virtual void OnCoveredUIWasRemoved(UIBase* /*InRemovedUIBase*/) {}
    virtual void UIDisabled() {}
    virtual void UIDestroy() {}
    virtual engine::Routine UIOpenAnim();
    virtual engine::Routine UICloseAnim();

private:
    engine::Routine PlayClipOrFade(const std::string& clip, float length, float alpha);
    void SetRaycast(bool on);
    void SetAlpha(float alpha);

    engine::Ref<UIManager> uiMgr_;
    engine::Ref<engine::GameObject> gameObj_;
    engine::Ref<engine::RectTransform> rootRectTrans_;
    engine::Ref<engine::RectTransform> panelRectTrans_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::GraphicRaycaster> raycaster_;
    engine::Ref<engine::CanvasGroup> canvasGrp_;
    engine::Ref<engine::Image> shadowImg_;
    engine::Ref<engine::Animation> ani_;
    UIState state_ = UIState::Released;
    bool hasBindAnim_ = false;
    std::string openClipName_ = "Open";
    std::string closeClipName_ = "Close";
    float openAniInterval_ = 0.0f;
    float closeAniInterval_ = 0.0f;
    bool bindsCollected_ = false;
    std::vector<engine::Ref<LocalizationBind>> localizationBinds_;
    LocalizationType localization_ = LocalizationType::None;
    bool listening_ = false;
};

} // namespace game
