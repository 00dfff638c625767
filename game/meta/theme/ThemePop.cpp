/*
 * Shows the picture of a theme and carries out the player's answer to it. UIWillShow takes the
 * theme id and holds its thumbnail under thumbKey_; UIDisabled gives that hold back. Both buttons
 * end in StartFly, whose routine plays the exit and closes the popup. Between tap and close,
 * Answering() turns further taps away: choosing_ covers a wait for the background download,
 * flyCor_ the flight.
 */
#include "game/meta/theme/ThemePop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/time/WaitCache.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kNextLevelEntry = "Other_Main";

} // namespace

void ThemePop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_ChangeBtn) m_ChangeBtn->SetClickEvent(engine::Action<>::Bind<&ThemePop::OnChangeClick>(this));
    if (m_CollectBtn) m_CollectBtn->SetClickEvent(engine::Action<>::Bind<&ThemePop::OnCollectClick>(this));
}

void ThemePop::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    choosing_ = false;
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // holds another type; the theme in use is then taken.
    if (const int32_t* id = std::any_cast<int32_t>(&InParam)) {
        themeId = *id;
        const std::string key = ThemeBgDownloader::GetGameBgThumbAddress(themeId);
        const auto texture = RemoteAssetBundleMgr::LoadAssetSync<engine::Texture2D>(key, ThemeBgDownloader::GameBgThumb);
        if (texture) {
            // The earlier hold goes only after the new load succeeded, so showing the same theme
            // again never drops its count to zero in between.
            if (!thumbKey_.empty()) RemoteAssetBundleMgr::ReleaseAsset(thumbKey_, false);
            thumbKey_ = key;
            if (m_ThemeImg) m_ThemeImg->SetSprite(engine::Sprite::Create(texture));
        } else {
            // A failed key is not put into thumbKey_, so UIDisabled could not release it later.
            RemoteAssetBundleMgr::ReleaseAsset(key, false);
        }
    } else {
        themeId = ThemeMgr::Instance().GetUsingBgId();
    }
    if (m_FlyThemeObj) m_FlyThemeObj->ResetMovePoint();
}

engine::Routine ThemePop::UIOpenAnim() {
    // Sent before the base animation is awaited, so listeners hear it as the opening starts.
    GameEventHub::Instance().Trigger(GameEvent::HideWinPopContent);
    co_await UIBase::UIOpenAnim();
}

void ThemePop::UIDisabled() {
    UIBase::UIDisabled();
    if (flyCor_) StopCoroutine(*flyCor_);
    flyCor_.reset();
    if (!thumbKey_.empty()) {
        RemoteAssetBundleMgr::ReleaseAsset(thumbKey_, false);
        thumbKey_.clear();
        if (m_ThemeImg) m_ThemeImg->SetSprite(nullptr);
    }
}

void ThemePop::OnChangeClick() {
    if (Answering()) return;
    if (ThemeBgDownloader::CheckHasDownloadThemeBg(themeId)) {
        ChangeLogic();
        return;
    }
    // Set before the window is requested, so a callback that ran at once would still find it set
    // and have StartFly clear it.
    choosing_ = true;
    engine::Ref<ThemePop> self(this);
    // Copied because themeId changes if the popup is shown again. If 30027 was chosen and the
    // popup now shows 30029, the comparison fails and 30027 still goes in use, without a flight.
    const int32_t id = themeId;
    ThemeBgDownloader::DownloadWindowPop(id, [self, id] {
        ThemePop* pop = self.Get();
        // The download popup may have sent this one away meanwhile; the choice stands all the same.
        if (pop != nullptr && pop->themeId == id) {
            pop->ChangeLogic();
            return;
        }
        const int32_t before = ThemeMgr::Instance().GetUsingBgId();
        CoreplayMgr& coreplay = CoreplayMgr::Instance();
        coreplay.StartNewMainGame(kNextLevelEntry);
        engine::Seam<MetaAnalyticsPort>::Get().LogUnlockThemeByLevel(coreplay.CurLevelIndex(), id, "change", before);
        if (ThemeMgr::Instance().UseTheme(id)) GameEventHub::Instance().Trigger(GameEvent::ThemeSelected);
    });
}

void ThemePop::ChangeLogic() {
    // Read before UseTheme replaces it, so the log gets the theme being left.
    const int32_t before = ThemeMgr::Instance().GetUsingBgId();
    CoreplayMgr& coreplay = CoreplayMgr::Instance();
    coreplay.StartNewMainGame(kNextLevelEntry);
    engine::Seam<MetaAnalyticsPort>::Get().LogUnlockThemeByLevel(coreplay.CurLevelIndex(), themeId, "change", before);
    if (ThemeMgr::Instance().UseTheme(themeId)) GameEventHub::Instance().Trigger(GameEvent::ThemeSelected);
    StartFly();
}

// Nothing here calls UseTheme, so the last id logged is that of the theme that stays in use.
void ThemePop::OnCollectClick() {
    if (Answering()) return;
    CoreplayMgr& coreplay = CoreplayMgr::Instance();
    coreplay.StartNewMainGame(kNextLevelEntry);
    StartFly();
    engine::Seam<MetaAnalyticsPort>::Get().LogUnlockThemeByLevel(coreplay.CurLevelIndex(), themeId, "collect",
                                                       ThemeMgr::Instance().GetUsingBgId());
}

void ThemePop::StartFly() {
    // Cleared before the state check, so a popup that is not showing is not left counting as
    // answering.
    choosing_ = false;
    // A popup no longer showing has nothing to fly.
    if (State() != UIState::Enabled && State() != UIState::Covered) return;
    if (!flyCor_) flyCor_ = StartCoroutine(FlyRoutine());
}

// Holds the touch mask for the whole exit: FLY_DELAY_F, then the fly object's interval. With an
// interval of 0.5 that is 0.1 + 0.5 = 0.6 seconds; without a fly object only the 0.1.
engine::Routine ThemePop::FlyRoutine() {
    UIManager* ui = UIManager::Instance();
    ui->AddTouchMask();
    if (m_FadeAni) m_FadeAni->Play(FadeOutAniName);
    co_await WaitCache::ForSeconds(FLY_DELAY_F);
    float flight = 0.0f;
    if (FlyObject* fly = m_FlyThemeObj.Get()) {
        fly->Play();
        flight = fly->interval;
    }
    if (flight > 0.0f) co_await WaitCache::ForSeconds(flight);
    GameEventHub::Instance().Trigger(GameEvent::ThemeFlyEnd);
    ui->RemoveTouchMask();
    // Emptied before Close, so a UIDisabled reached from there does not stop the routine it is
    // running in.
    flyCor_.reset();
    ui->Close(this);
}

void ThemePop::RegisterType() {
    auto b = engine::TypeRegistry::Register<ThemePop>("ThemePop");
    UIBase::RegisterFields(b);
    b.Reference("m_ThemeImg", &ThemePop::m_ThemeImg)
        .Reference("m_ChangeBtn", &ThemePop::m_ChangeBtn)
        .Reference("m_CollectBtn", &ThemePop::m_CollectBtn)
        .Reference("m_FlyThemeObj", &ThemePop::m_FlyThemeObj)
        .Reference("m_FadeAni", &ThemePop::m_FadeAni);
}

} // namespace game
