/*
 * Shows the filled gold box and plays out its collection. Both buttons end in DoCommonUILogic,
 * which flies the coins and closes through OnFlyEnd; the direct button gets there at once, the
 * video button through the GoldBoxADRewarded event raised after the extra coins are added.
 * hasDoUILogic lets one collection through per showing. The balance already holds the coins when
 * they fly, so the bar's starting number is worked out backwards from it.
 */
#include "game/meta/reward/GoldBoxPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/time/WaitCache.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/reward/GoldBoxConst.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/shell/ads/ADPlacement.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

// The video pays this many boxes more.
constexpr int32_t kVideoFactor = 2;

} // namespace

void GoldBoxPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CollectWithAdBtn)
        m_CollectWithAdBtn->SetClickEvent(engine::Action<>::Bind<&GoldBoxPop::CollectCoinsAfterAD>(this));
    if (m_CollectNoAdBtn)
        m_CollectNoAdBtn->SetClickEvent(engine::Action<>::Bind<&GoldBoxPop::CollectCoinsDirectly>(this));
}

void GoldBoxPop::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    // Cleared at each showing, since a flag left from an earlier collection would make both
    // buttons do nothing.
    hasDoUILogic = false;
    CheckNoTheme(InParam);
    AdjustCollectNoAdBtnWidth();
    UpdateCoinNumText();
    CheckHideFly(true);
    PlayOpenSound();
    // Paired with the removal in UIDisabled, which passes the same binding. Once that has run, a
    // video that ends later still pays its coins but starts no flight here.
    GameEventHub::Instance().Register(GameEvent::GoldBoxADRewarded,
                                      engine::Action<>::Bind<&GoldBoxPop::DoRewardedUILogic>(this), 0);
}

void GoldBoxPop::UIDisabled() {
    UIBase::UIDisabled();
    GameEventHub::Instance().UnRegister(GameEvent::GoldBoxADRewarded,
                                        engine::Action<>::Bind<&GoldBoxPop::DoRewardedUILogic>(this));
}

void GoldBoxPop::CheckNoTheme(const UIParam& InParam) {
    // The pointer form of any_cast gives null for an empty parameter or another type, where the
    // reference form would throw.
    const bool* flag = std::any_cast<bool>(&InParam);
    noTheme = flag != nullptr && *flag;
}

void GoldBoxPop::AdjustCollectNoAdBtnWidth() {
    if (!m_CollectNoAdBtnRect || !m_CollectNoAdTextRect) return;
    m_CollectNoAdBtnRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                    m_CollectNoAdTextRect->rect().width);
}

void GoldBoxPop::UpdateCoinNumText() {
    const int32_t box = GoldBoxConst::REWARDED_GOLD_COINS;
    if (m_GoldNumText) m_GoldNumText->ChangeFormatValue({std::to_string(box)});
    const int32_t held = PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin);
    // The box's coins are already in the balance, so 350 held shows as 250. If coins were spent
    // since, 30 held would give -70, and the bar shows 30 instead.
    if (m_FlyCoinBar) m_FlyCoinBar->UpdateCoinNum(held - box < 0 ? held : held - box);
    if (m_FlyCoins) m_FlyCoins->SetCoinText(box);
}

void GoldBoxPop::CheckHideFly(bool hideFly) {
    if (m_FlyCoinBar) m_FlyCoinBar->gameObject()->SetActive(!hideFly);
    if (m_FlyCoins) m_FlyCoins->gameObject()->SetActive(!hideFly);
    if (m_CoinArawdObj) m_CoinArawdObj->SetActive(hideFly);
}

void GoldBoxPop::PlayOpenSound() {
    TimerManager::Instance()->StartTrigger(PLAY_OPEN_SOUND_DELAY_MILLS, engine::Action<>([] {
                                               AudioManager::Instance()->PlaySound(SoundId::giftbox_open);
                                           }));
}

engine::Routine GoldBoxPop::UIOpenAnim() {
    // The clip moves the panel in; the screen itself is seen at once.
    if (engine::CanvasGroup* group = CanvasGrp()) group->SetAlpha(1.0f);
    // Relies on noTheme, which UIWillShow has read from the parameter.
    const char* clip = noTheme ? NoThemeAniName : WithThemeAniName;
    float length = 0.0f;
    if (engine::Animation* ani = m_PopAni.Get()) {
        if (const engine::AnimationClip* c = ani->GetClip(clip)) length = c->length();
        ani->Play(clip);
    }
    // Without an animation or a matching clip the length stays 0 and the opening ends without a
    // wait.
    if (length > 0.0f) co_await WaitCache::ForSeconds(length);
}

void GoldBoxPop::CollectCoinsDirectly() {
    if (hasDoUILogic) return;
    // No coins are added on this path; the event only has listeners show the balance that already
    // includes the box.
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
    DoCommonUILogic(false);
    engine::Seam<MetaAnalyticsPort>::Get().LogGoldBoxOpen(CoreplayMgr::Instance().CurLevelIndex(), "noad");
}

void GoldBoxPop::CollectCoinsAfterAD() {
    if (hasDoUILogic) return;
    // The reward stands on its own: it pays even when the popup has gone meanwhile.
    engine::Seam<AdPolicyPort>::Get().ShowVideoOnlyReward(ADPlacement::VAD_STAR_CHEST, engine::Action<>([] {
        // Must come before GoldBoxADRewarded, because DoCommonUILogic subtracts the whole flight
        // from the balance. With 40 coins before the box, the balance goes from 140 to 340 here,
        // and 340 - 300 gives 40 again.
        GoldProgressMgr::Instance().AddMultipleGoldAsset(kVideoFactor);
        GameEventHub& events = GameEventHub::Instance();
        events.Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
        events.Trigger(GameEvent::GoldBoxADRewarded);
        engine::Seam<MetaAnalyticsPort>::Get().LogGoldBoxOpen(CoreplayMgr::Instance().CurLevelIndex(), "ad");
    }));
}

void GoldBoxPop::DoRewardedUILogic() {
    DoCommonUILogic(true);
}

void GoldBoxPop::DoCommonUILogic(bool InRewardAD) {
    if (hasDoUILogic) return;
    // Set before anything else, so that a second tap or a late reward event cannot add another
    // touch mask or start another flight. OnFlyEnd removes the one mask added here.
    hasDoUILogic = true;
    UIManager::Instance()->AddTouchMask();
    // The box itself plus the video's extra boxes: 100 * (1 + 2) = 300 after a video, 100 without
    // one.
    const int32_t amount = GoldBoxConst::REWARDED_GOLD_COINS * (InRewardAD ? 1 + kVideoFactor : 1);
    if (m_FlyCoins) m_FlyCoins->SetCoinText(amount);
    CheckHideFly(false);
    AudioManager::Instance()->PlaySound(SoundId::fly_coin);
    // What was held before all the flying coins, as the bar's starting count: 350 - 100 = 250 for
    // a direct collection.
    const int32_t before = PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin) - amount;
    if (m_FlyCoins && m_EndPos) {
        m_FlyCoins->FlyCoinPlay(m_EndPos->position(), amount, before, engine::Action<>::Bind<&GoldBoxPop::OnFlyEnd>(this));
    } else {
        // With no coins or no target to fly to, the end step runs at once; otherwise the touch
        // mask would stay and the popup would not close.
        OnFlyEnd();
    }
}

void GoldBoxPop::OnFlyEnd() {
    UIManager* ui = UIManager::Instance();
    ui->RemoveTouchMask();
    ui->Close(this);
}

void GoldBoxPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<GoldBoxPop>("GoldBoxPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CollectWithAdBtn", &GoldBoxPop::m_CollectWithAdBtn)
        .Reference("m_CollectNoAdBtn", &GoldBoxPop::m_CollectNoAdBtn)
        .Reference("m_CollectNoAdBtnRect", &GoldBoxPop::m_CollectNoAdBtnRect)
        .Reference("m_CollectNoAdTextRect", &GoldBoxPop::m_CollectNoAdTextRect)
        .Reference("m_GoldNumText", &GoldBoxPop::m_GoldNumText)
        .Reference("m_FlyCoinBar", &GoldBoxPop::m_FlyCoinBar)
        .Reference("m_FlyCoins", &GoldBoxPop::m_FlyCoins)
        .Reference("m_EndPos", &GoldBoxPop::m_EndPos)
        .Reference("m_CoinArawdObj", &GoldBoxPop::m_CoinArawdObj)
        .Reference("m_PopAni", &GoldBoxPop::m_PopAni);
}

} // namespace game
