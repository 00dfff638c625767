/*
 * Spends building coins on the current island step while the build button is held. OnBtnDown
 * starts HoldLoop, which checks CanBuildNow, sizes a payment with TickAmount and hands it to
 * PayTick. PayTick takes the coins, records them in the save, sends the filler flying and
 * schedules the hit. A payment that completes the step leads to OnFinishStep, which starts the
 * next step or tries to unlock the next scene. Release and running out of coins both go through
 * OnBtnUp.
 */
#include "game/meta/island/IslandBuildBtnCtr.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/coreplay/model/AssetType.h"
#include "game/framework/time/TimerManager.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/island/Bind2D_To_3DPosUtil.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandInputBlocker.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandStepAniUtil.h"
#include "game/meta/island/IslandToBuildCtr.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/settings/VibrateHelper.h"
#include "game/shell/ui/UIManager.h"

namespace game {

namespace {

int32_t BuildingCoins() {
    return PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin);
}

// Null while there is no island controller or it is not available, so callers have to test the
// result.
IslandMapManager* Map() {
    return IslandCtrl::HasInstance() && IslandCtrl::Instance().Available() ? &IslandCtrl::Instance().MapManager()
                                                                           : nullptr;
}

engine::Transform* ChildOf(engine::GameObject* obj, const char* path) {
    return obj != nullptr ? obj->transform()->Find(path) : nullptr;
}

// Whether every step of the current scene's own step list is paid.
bool CurSceneJustCompleted(const IslandSaveModel& save) {
    std::shared_ptr<const IslandSceneSO> so;
    IslandSceneResMgr::Instance().LoadSceneSO(save.CurSceneId(),
                                              [&so](const std::shared_ptr<const IslandSceneSO>& loaded) { so = loaded; });
    // A scene whose step list did not load counts as not completed.
    return so != nullptr && save.CheckJustCompleteScene(so.get());
}

} // namespace

// Pays a twentieth of the step's cost, but no more than a fifth of the coins held at the press,
// the coins left or the rest of the step. A cost of 200 with 52 coins gives min(10, 11, 52) = 10;
// with 4 left to pay it gives 4.
int32_t IslandBuildBtnCtr::TickAmount(int32_t stepCost, int32_t coinsAtPress, int32_t coinsNow, int32_t stepRemain) {
    // Adding 4 rounds the fifth up, so 7 coins give 2; the 64-bit type keeps the addition from
    // overflowing.
    const int64_t fifth = (static_cast<int64_t>(std::max(coinsAtPress, 0)) + 4) / 5;
    int64_t amount = std::min<int64_t>({stepCost / 20, fifth, coinsNow});
    // A step cheaper than twenty coins is still paid, a coin a tick.
    amount = std::max<int64_t>(amount, 1);
    // The limits apply again after the minimum of one coin, so a step already paid gives 0, which
    // HoldLoop takes as a sign to wait.
    amount = std::min<int64_t>({amount, stepRemain, coinsNow});
    return static_cast<int32_t>(amount);
}

glm::vec3 IslandBuildBtnCtr::GetFillerEndPos(const glm::vec3& hitPos, const glm::vec3& bubblePos) {
    // Level with the hit point in x and halfway up to the bubble: heights of 2 and 6 give 4.
    return {hitPos.x, (hitPos.y + bubblePos.y) * 0.5f, 0.0f};
}

void IslandBuildBtnCtr::Init(IslandFlyFillerCtr* InFlyFillerCtr, const OpenStateAction& InActionSetOpenState) {
    // The handlers are bound only once however often Init is called, while the filler and the
    // action are replaced on each call.
    if (!inited_ && buttonCustomized) {
        buttonCustomized->OnDown().Add(engine::Action<>::Bind<&IslandBuildBtnCtr::OnBtnDown>(this));
        buttonCustomized->OnUp().Add(engine::Action<>::Bind<&IslandBuildBtnCtr::OnBtnUp>(this));
    }
    inited_ = true;
    flyFillerCtr = InFlyFillerCtr;
    actionSetOpenState = InActionSetOpenState;
    if (IslandFlyFillerCtr* fly = flyFillerCtr.Get()) fly->Init();
}

void IslandBuildBtnCtr::Refresh() {
    // The coins held now become the full mark of the fill: refreshed at 200, the image stands at
    // 0.75 once 150 are left.
    fullCoinCount = BuildingCoins();
    SetIconText();
    UpdateFillImage(false);
}

void IslandBuildBtnCtr::SetIconText() {
    if (m_IconText) m_IconText->ChangeFormatValue({std::to_string(BuildingCoins())});
}

void IslandBuildBtnCtr::UpdateFillImage(bool pressed) {
    // Entering build mode with nothing to spend leaves the fill empty, not divided by zero.
    const float target = fullCoinCount > 0 ? static_cast<float>(BuildingCoins()) / static_cast<float>(fullCoinCount) : 0.0f;
    if (!pressed) {
        if (fill_ != 0) StopCoroutine(fill_);
        fill_ = 0;
        if (m_FillImage) m_FillImage->SetFillAmount(target);
        return;
    }
    if (fill_ != 0) StopCoroutine(fill_);
    fill_ = 0;
    // On an inactive object the fill jumps to its target instead of starting a coroutine.
    if (!gameObject()->activeInHierarchy()) {
        if (m_FillImage) m_FillImage->SetFillAmount(target);
        return;
    }
    fill_ = StartCoroutine(FillTo(target));
}

engine::Routine IslandBuildBtnCtr::FillTo(float target) {
    engine::Image* image = m_FillImage.Get();
    if (image == nullptr) {
        fill_ = 0;
        co_return;
    }
    // Starting from the amount now shown lets a new payment take over from an unfinished fill
    // without a jump.
    const float start = image->fillAmount();
    float elapsed = 0.0f;
    while (elapsed < FILL_TIME) {
        elapsed += engine::Time::deltaTime();
        image->SetFillAmount(start + std::clamp(elapsed / FILL_TIME, 0.0f, 1.0f) * (target - start));
        co_await engine::NextFrame{};
    }
    image->SetFillAmount(target);
    fill_ = 0;
}

void IslandBuildBtnCtr::SetInteractive(bool on) {
    if (buttonCustomized) buttonCustomized->SetInteractable(on);
}

void IslandBuildBtnCtr::OnBtnDown() {
    if (BuildingCoins() <= 0) SetInteractive(false);
    // Set before the loop starts, because CanBuildNow and OnBtnUp both test it. With no coins the
    // loop still starts, and its first check goes to OnBtnUp, which schedules the return to play
    // mode.
    btnIsOn = true;
    if (loop_ != 0) StopCoroutine(loop_);
    loop_ = 0;
    loop_ = StartCoroutine(HoldLoop());
}

bool IslandBuildBtnCtr::CanBuildNow() const {
    if (!btnIsOn || !IslandMgr::Instance().HasSaveModel()) return false;
    if (IslandInputBlocker::Instance().Locked()) return false;
    const IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
    const IslandMapManager* map = Map();
    // The save and the map must agree on the current scene, so holding the button pays nothing
    // while the map is on another one.
    if (map == nullptr || save.CurSceneId() != map->CurSceneID) return false;
    return !save.CheckHasCompleteScene(save.CurSceneId());
}

engine::Routine IslandBuildBtnCtr::HoldLoop() {
    const int32_t coinsAtPress = BuildingCoins();
    for (;;) {
        if (BuildingCoins() <= 0) {
            // Cleared first so that OnBtnUp does not stop the coroutine it is being called from.
            loop_ = 0;
            OnBtnUp();
            co_return;
        }
        // btnIsOn stays set here, so the later release still passes through OnBtnUp and stops the
        // effects.
        if (!CanBuildNow()) {
            loop_ = 0;
            co_return;
        }
        const IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
        const int32_t amount =
            TickAmount(save.GetCurStepTotalConsume(), coinsAtPress, BuildingCoins(), save.GetRemainStepTotalConsume());
        if (amount <= 0) {
            // Paid in full: nothing more until the next step has started.
            co_await engine::NextFrame{};
            continue;
        }
        if (!PayTick(amount)) {
            loop_ = 0;
            co_return;
        }
        // With the default FlyIntervalTime of 1 s, that is one payment every 4 s.
        co_await engine::Seconds(4.0f * IslandMgr::Instance().IslandAniConfig().FlyIntervalTime);
    }
}

// A false result ends the hold but does not always mean that nothing was paid: when the step model
// has neither a hit nor a finish point, the payment stands.
bool IslandBuildBtnCtr::PayTick(int32_t amount) {
    IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
    // The coins are taken first and the payment recorded with them, before anything is looked up
    // in the view: a step is never paid for coins still held, and the save that a finished step
    // makes at once carries the coins it took.
    if (!PlayerAssetMgr::Instance().UseAsset(AssetType::BuildingCoin, amount)) return false;
    // Read before the payment is recorded, so the delayed hit refers to the step that was paid
    // even if the save has moved on.
    const int32_t curStep = save.CurStepId();
    const bool complete = save.AddCurStepComsume(amount);
    if (complete && CurSceneJustCompleted(save)) {
        save.CompleteScene(save.CurSceneId());
        if (UIManager::HasInstance()) UIManager::Instance()->AddTouchMaskByTime(SCENE_FINISH_BLOCK_TIME);
    }
    // Taken now rather than in the timer, since further payments can raise the count during the
    // delay.
    const int32_t coloredCount = IslandMgr::Instance().GetCurSceneCurStepConsumeCount();
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::BuildingCoin);
    SetIconText();
    UpdateFillImage(true);

    IslandSceneItemManager* item = sceneItemManager;
    engine::GameObject* step = item != nullptr ? item->GetCurBuildStepObj() : nullptr;
    engine::Transform* hit = ChildOf(step, HitPath);
    if (hit == nullptr) hit = ChildOf(step, FinishPath);
    if (hit == nullptr) return false;
    const Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance();
    if (bind != nullptr && flyFillerCtr) {
        const glm::vec3 hitPos = bind->Get2DPosFrom3D(hit);
        const engine::Transform* bubble = ChildOf(step, IslandToBuildCtr::BubblePosPath);
        // Without a bubble the hit point stands in for it, and the halfway height is then the hit
        // point's own.
        const glm::vec3 end = GetFillerEndPos(hitPos, bubble != nullptr ? bind->Get2DPosFrom3D(bubble) : hitPos);
        flyFillerCtr->GetOneFillerFly(2, {end.x, end.y});
    }
    StartBtnFX();

    // The timer can outlast both the step model and this button, so it holds references that it
    // tests before use.
    engine::Ref<engine::Transform> hitRef(hit);
    engine::Ref<IslandBuildBtnCtr> self(this);
    TimerManager::Instance()->StartTrigger(IslandMgr::Instance().IslandAniConfig().HitDelayTime,
                                           [hitRef, self, item, curStep, complete, coloredCount] {
        // The step went with its scene meanwhile: nothing left to pulse or colour.
        engine::Transform* at = hitRef.Get();
        if (at == nullptr) return;
        AudioManager::Instance()->PlaySound(SoundId::island_building, false);
        VibrateHelper::DoIslandHitVibrate();
        IslandStepAniUtil::PlayStepHitAni(at, item->GetStepIsSmallHit(curStep));
        engine::Action<> end;
        // Only the payment that completed the step passes on an end action, so the earlier ones do
        // not lead to OnFinishStep.
        if (complete)
            end = [self] {
                if (IslandBuildBtnCtr* btn = self.Get()) btn->OnFinishStep();
            };
        item->AddCurStepProgressBehav(coloredCount, complete, at, end);
    });
    return true;
}

void IslandBuildBtnCtr::OnBtnUp() {
    // Both the release and the empty-coins check in HoldLoop come here; the second call finds the
    // flag cleared and does not start another close timer.
    if (!btnIsOn) return;
    btnIsOn = false;
    StopBtnFX();
    if (loop_ != 0) StopCoroutine(loop_);
    loop_ = 0;
    if (BuildingCoins() > 0) return;
    // Back to play mode once the last pieces have landed.
    engine::Ref<IslandBuildBtnCtr> self(this);
    TimerManager::Instance()->StartTrigger(IslandMgr::Instance().IslandAniConfig().FlyTime, [self] {
        IslandBuildBtnCtr* btn = self.Get();
        if (btn != nullptr && btn->actionSetOpenState) btn->actionSetOpenState(IslandEnterState::Closed, true, false);
    });
}

void IslandBuildBtnCtr::OnFinishStep() {
    IslandSceneItemManager* item = sceneItemManager;
    if (item == nullptr || !IslandMgr::Instance().HasSaveModel()) return;
    IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
    const int32_t sceneId = item->SceneId();
    // PayTick has already marked the scene complete when its last step was paid, so this test
    // tells a finished scene from a finished step.
    if (save.CheckHasCompleteScene(sceneId)) {
        IslandToBuildCtr::Instance().ShowBubbleWithAni(false, true);
        IslandCtrl::Instance().ShowIslandFinishFx();
        AudioManager::Instance()->PlaySound(SoundId::island_built, false);
        IslandMgr::Instance().TryUnLockNextScene([] {
            if (!UIManager::HasInstance()) return;
            // Touches stay blocked for SwitchIslandDelay, 1 s by default, and the mask is taken
            // off before the map is asked to move on.
            UIManager::Instance()->AddTouchMask();
            TimerManager::Instance()->StartTrigger(IslandMgr::Instance().IslandAniConfig().SwitchIslandDelay, [] {
                if (UIManager::HasInstance()) UIManager::Instance()->RemoveTouchMask();
                if (IslandMapManager* map = Map()) map->TryAutoNext();
            });
        });
        return;
    }
    IslandSceneResMgr::Instance().TryDownloadNextScene();
    AudioManager::Instance()->PlaySound(SoundId::island_built, false);
    save.TryStartStep(sceneId, [item](int32_t stepId) { item->ChangeBuildItem(stepId); });
}

void IslandBuildBtnCtr::StartBtnFX() {
    if (m_Btn_FX) m_Btn_FX->SetActive(true);
    if (engine::CanvasGroup* group = m_FXCanvasGroup.Get()) {
        // A fade from StopBtnFX may still be running and would pull the alpha back to zero.
        engine::Tweens::Kill(group);
        group->SetAlpha(1.0f);
    }
    for (const auto& particles : m_Particles) {
        if (engine::ParticleSystem* p = particles.Get()) {
            p->SetLoop(true);
            p->Play();
        }
    }
}

void IslandBuildBtnCtr::StopBtnFX() {
    if (engine::CanvasGroup* group = m_FXCanvasGroup.Get()) engine::Tweens::Fade(group, 0.0f, 0.3f);
    // Ending the loop lets the particles play out instead of cutting them off; StartBtnFX turns
    // looping on again.
    for (const auto& particles : m_Particles)
        if (engine::ParticleSystem* p = particles.Get()) p->SetLoop(false);
}

void IslandBuildBtnCtr::OnDestroy() {
    if (buttonCustomized) {
        // Removal has to name the same method and object that Init bound, so that the button keeps
        // no call into a destroyed component.
        buttonCustomized->OnDown().Remove(engine::Action<>::Bind<&IslandBuildBtnCtr::OnBtnDown>(this));
        buttonCustomized->OnUp().Remove(engine::Action<>::Bind<&IslandBuildBtnCtr::OnBtnUp>(this));
    }
}

void IslandBuildBtnCtr::RegisterType() {
    using C = IslandBuildBtnCtr;
    engine::TypeRegistry::Register<C>("IslandBuildBtnCtr")
        .Reference("buttonCustomized", &C::buttonCustomized)
        .Reference("flyFillerCtr", &C::flyFillerCtr)
        .Reference("m_FillImage", &C::m_FillImage)
        .Reference("m_IconText", &C::m_IconText)
        .Reference("m_Btn_FX", &C::m_Btn_FX)
        .ReferenceList("m_Particles", &C::m_Particles)
        .Reference("m_FXCanvasGroup", &C::m_FXCanvasGroup);
}

} // namespace game
