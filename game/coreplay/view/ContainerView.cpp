/*
 * Draws one bolt from its container data and runs its nuts' motion: the drop-in, the lift of a
 * selected nut, the pour, and the completion with its flying nut. The list of nut views runs
 * bottom to top and is changed at the start of a pour, so it matches the model while nuts are
 * still in the air. Landings count down per bolt, and a pour count shared by all bolts holds the
 * win check back until the last bolt being poured into has settled. Capacity must be set before
 * the nuts are drawn, because drawing decides from it whether the bolt takes taps.
 */
#include "game/coreplay/view/ContainerView.h"

#include <cmath>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/model/CoreplayConst.h"
#include "game/coreplay/view/BoardFeedback.h"
#include "game/coreplay/view/FillerView.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/time/WaitCache.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

constexpr float kCos30 = 0.8660254f;
// Distance between two places along the bolt, in the model's own units.
constexpr float kPitch = CoreplayConst::MODEL_ITEM_HEIGHT_F;

glm::vec3 Up(float units) { return {0.0f, units, 0.0f}; }

} // namespace

// UpdateModel goes first because UpdateFillerViews reads the capacity it stores. The nuts are
// hidden last, so none is seen resting in place before its drop.
void ContainerView::Initialize(ContainerData* InData, engine::Transform* InNutTransform) {
    UpdateModel(InData->Capacity);
    UpdateFillerViews(InData);
    UpdateRectSize(InData->MaxCapacity);
    PrepareForFadeInAni();
    m_NutTransform = InNutTransform;
}

// A capacity outside the list of places is logged and the previous one stays in force. Zero hides
// the whole model and returns early, leaving the places and the body as they were until a later
// call with a positive capacity.
void ContainerView::UpdateModel(int32_t InCapacity) {
    if (InCapacity < 0 || InCapacity > static_cast<int32_t>(m_ModelItems.size())) {
        LogUtil::LogError("Capcity Out Of ModelItemsCount", LogModule::Coreplay);
        return;
    }
    capacity = InCapacity;
    if (InCapacity == 0) {
        m_ModelRect->gameObject()->SetActive(false);
        SetInteractable(false);
        return;
    }
    m_ModelRect->gameObject()->SetActive(true);
    SetInteractable(true);
    for (size_t i = 0; i < m_ModelItems.size(); ++i)
        if (m_ModelItems[i]) m_ModelItems[i]->SetActive(static_cast<int32_t>(i) < InCapacity);
    // The body slides down one pitch for each place the bolt lacks: two places short of the
    // maximum moves it 2 * kPitch below its origin.
    if (m_ModelBodyRect)
        m_ModelBodyRect->SetLocalPosition(Up(-(CoreplayConst::MODEL_MAX_CAPACITY_I - InCapacity) * kPitch));
}

// The model is tilted, so a place covers only kPitch * cos 30 of screen height, and the click area
// shrinks by that much per lacking place. It follows the maximum capacity, so adding a slot below
// that maximum needs no new size.
void ContainerView::UpdateRectSize(int32_t InMaxCapacity) {
    m_ModelRect->SetLocalEulerAngles({CoreplayConst::MODEL_ROTATE_DEGREE_F, 0.0f, 0.0f});
    m_RectTrans->SetSizeDelta({CoreplayConst::MODEL_CLICK_AREA_WIDTH_F,
                               CoreplayConst::MODEL_CLICK_AREA_HEIGHT_F -
                                   (CoreplayConst::MODEL_MAX_CAPACITY_I - InMaxCapacity) * kPitch * kCos30});
}

void ContainerView::SetInteractable(bool InOn) {
    if (m_ClickHandler) m_ClickHandler->SetInteractable(InOn);
}

// Rebuilds the nuts from the model, dropping pours and delays in progress. Nut i rests i pitches
// above the model's origin, and the lowest LockLayerCount nuts show as locked unless the bolt is
// complete.
void ContainerView::UpdateFillerViews(ContainerData* InData) {
    ReleaseFillerViews();
    // A bolt of capacity 0 (the extra bolt before its first slot) takes no taps after a redraw either.
    SetInteractable(capacity > 0);
    const auto& fillers = InData->fillers;
    for (size_t i = 0; i < fillers.size(); ++i) {
        FillerView* nut = FillerView::Get(m_ModelRect.Get(), fillers[i]);
        if (nut == nullptr) continue;
        nut->SetInitLocalPos(m_ModelRect.Get(), Up(kPitch * static_cast<float>(i)), true);
        nut->SetLockState(!InData->IsComplete && static_cast<int32_t>(i) < InData->LockLayerCount);
        fillerViews.emplace_back(nut);
    }
    if (m_ModelHeadRect) m_ModelHeadRect->SetActive(InData->IsComplete);
    if (!InData->IsComplete) ResetFinishEffect();
}

// Stopping the coroutines also drops drops not yet started and a completion under way. Taps are
// turned on again because a drop-in cut short would have left them off; UpdateFillerViews then
// corrects this for capacity 0.
void ContainerView::ReleaseFillerViews() {
    StopAllCoroutines();
    SetInteractable(true);
    for (const auto& nut : fillerViews)
        if (nut) nut->Release();
    fillerViews.clear();
    pouringOutCount = 0;
    pouringInCount = 0;
    // A pour into this bolt that has not settled still holds one unit of the shared count. Without
    // giving it back, the count could not reach zero and the win check of other bolts would never
    // run.
    if (isPlayingPourAni) {
        isPlayingPourAni = false;
        --willPourInEndCount;
    }
}

void ContainerView::PrepareForFadeInAni() {
    for (const auto& nut : fillerViews)
        if (nut) nut->gameObject()->SetActive(false);
}

void ContainerView::ResetFinishEffect() {
    if (m_TopFinishEff) m_TopFinishEff->SetActive(false);
    if (m_BottomFinishEff) m_BottomFinishEff->SetActive(false);
}

// The item hangs beside the model, not under it, so it stays visible while capacity 0 hides the
// model.
void ContainerView::AddADItem(engine::GameObject* InItem) {
    if (InItem == nullptr) return;
    InItem->transform()->SetParent(m_ModelRect->parent(), false);
    InItem->transform()->SetLocalScale(glm::vec3(1.0f));
    InItem->transform()->SetLocalPosition(m_ModelRect->localPosition());
}

void ContainerView::SetAdapt(const glm::vec2& InAnchorPos, float InScale) {
    m_RectTrans->SetAnchoredPosition(InAnchorPos);
    m_RectTrans->SetLocalScale(glm::vec3(InScale));
}

// Height at which a nut hovers over the bolt: the occupied length plus 80 units, times the bolt's
// scale. At half scale, a capacity of 4 gives (4 * kPitch + 80) / 2.
float ContainerView::GetIdleOffset(int32_t InCapacity) const {
    return (static_cast<float>(InCapacity) * kPitch + 80.0f) * m_RectTrans->localScale().x;
}

glm::vec3 ContainerView::GetIdleWorldPos(int32_t InCapacity) const {
    return m_ModelRect->position() + m_ModelRect->up() * GetIdleOffset(InCapacity) * ScreenAdapter::CanvasScale;
}

// Both arguments are taken by value, so they live in the coroutine across the wait.
engine::Routine ContainerView::DelayCor(float InSeconds, engine::Action<> InAction) {
    co_await WaitCache::ForSeconds(InSeconds);
    if (InAction) InAction();
}

void ContainerView::StartDelay(float InSeconds, engine::Action<> InAction) {
    StartCoroutine(DelayCor(InSeconds, std::move(InAction)));
}

// Nuts start 0.25 s apart from the bottom up, so the fourth starts at 0.75 s. Taps stay off until
// the top nut has landed, and InOnEnd runs then. An empty bolt returns without changing taps or
// calling InOnEnd.
void ContainerView::PlayFadeInAni(int32_t InCapacity, bool InPlaySound, engine::Action<> InOnEnd) {
    const glm::vec3 start = Up(GetIdleOffset(InCapacity));
    const float dropTime = InCapacity <= 4 ? 0.45f : 0.40f;
    if (fillerViews.empty()) return;
    SetInteractable(false);
    const size_t last = fillerViews.size() - 1;
    for (size_t i = 0; i < fillerViews.size(); ++i) {
        engine::Ref<FillerView> nut = fillerViews[i];
        engine::Action<> onNutEnd;
        if (i == last) {
            onNutEnd = [this, InOnEnd] {
                // The end of the drop gives taps back only to a bolt that has places.
                SetInteractable(capacity > 0);
                if (InOnEnd) InOnEnd();
            };
        }
        StartDelay(0.25f * static_cast<float>(i), [nut, start, dropTime, onNutEnd, InPlaySound] {
            // The nut may have gone during the wait, hence the check.
            if (nut) nut->PlayFadeInAni(start, dropTime, onNutEnd, InPlaySound);
        });
    }
}

void ContainerView::Select(int32_t InCapacity) {
    if (fillerViews.empty() || !fillerViews.back()) return;
    fillerViews.back()->MoveUpToWorldPos(GetIdleWorldPos(InCapacity));
}

void ContainerView::Unselect() {
    if (fillerViews.empty() || !fillerViews.back()) return;
    FillerView* top = fillerViews.back().Get();
    top->MoveDownToInitLocalPos(engine::Action<>::Bind<&FillerView::PlayHitEff>(top));
}

// Moves the top InCount nuts to the target view and starts their flights. The list changes hands
// at once, so a later selection or an overlapping pour already finds the new top nut.
void ContainerView::PourTo(ContainerData* InSource, ContainerData* InTarget, ContainerView* InTargetView,
                           int32_t InCount, engine::Action<> InCheckWin) {
    // Overlapping pours into one target count once: the first sets the flag, and the following
    // ones only add to the number of nuts awaited.
    if (!InTargetView->isPlayingPourAni) {
        InTargetView->isPlayingPourAni = true;
        ++willPourInEndCount;
    }
    pouringOutCount += InCount;
    InTargetView->pouringInCount += InCount;
    const glm::vec3 lift = GetIdleWorldPos(InSource->Capacity);
    const glm::vec3 entry = InTargetView->GetIdleWorldPos(InTarget->Capacity);
    engine::Ref<ContainerView> self(this);
    engine::Ref<ContainerView> target(InTargetView);
    // Ends the target's pour. The win check runs only if no other bolt is still being poured into,
    // so the pour that settles last is the one that triggers it.
    const engine::Action<> settle = [target, InCheckWin] {
        if (!target) return;
        target->isPlayingPourAni = false;
        --willPourInEndCount;
        if (willPourInEndCount == 0 && InCheckWin) InCheckWin();
    };
    // Taken now, since the nuts leave the bolt later and the model may have changed by then.
    const int32_t lockLayers = InSource->LockLayerCount;
    for (int32_t i = 0; i < InCount && !fillerViews.empty(); ++i) {
        engine::Ref<FillerView> nut = fillerViews.back();
        fillerViews.pop_back();
        InTargetView->fillerViews.push_back(nut);
        if (!nut) continue;
        // The nut is already in the target's list, so its resting place is size - 1: the third nut
        // rests at 2 * kPitch.
        nut->SetInitLocalPos(InTargetView->m_ModelRect.Get(),
                             Up(kPitch * static_cast<float>(InTargetView->fillerViews.size() - 1)), false);
        nut->RegisterPourAction(
            [self, lockLayers] {
                if (self) self->OnPerPourOutEnd(lockLayers);
            },
            [target, InTarget, settle] {
                if (target) target->OnPerPourInEnd(InTarget, settle);
            });
        nut->DoPour(i < 2 ? 0.0f : static_cast<float>(i - 1) * 0.06f, lift, entry);
    }
}

// Waits for the last nut on its way out, then unlocks the nuts at or above the remaining lock
// layers. With one layer left, nut 0 keeps its lock and nut 1 loses it.
void ContainerView::OnPerPourOutEnd(int32_t InLockLayerCount) {
    if (--pouringOutCount != 0) return;
    for (size_t i = static_cast<size_t>(std::max(InLockLayerCount, 0)); i < fillerViews.size(); ++i) {
        FillerView* nut = fillerViews[i].Get();
        if (nut == nullptr || !nut->IsLocked()) continue;
        nut->SetLockState(false);
        nut->PlayUnlockAni();
    }
}

// Completion is read when the last awaited nut lands, not when the pour starts, so overlapping
// pours are judged by the model as it then stands.
void ContainerView::OnPerPourInEnd(ContainerData* InTarget, engine::Action<> InSettle) {
    if (--pouringInCount != 0) return;
    if (InTarget->IsComplete && !InTarget->fillers.empty()) {
        PlayCompleteAni(InTarget->fillers.back(), std::move(InSettle));
    } else if (InSettle) {
        InSettle();
    }
}

// InOnEnd carries the settling of the pour, so it must run on each path: at once without a head
// animation, otherwise after two steps, with the effects and the sound between them.
void ContainerView::PlayCompleteAni(int32_t InColorId, engine::Action<> InOnEnd) {
    if (m_ModelHeadRect) m_ModelHeadRect->SetActive(true);
    if (!m_HeadAni) {
        LogUtil::LogError("ContainerView.PlayCompleteAni HeadAni is Null", LogModule::Coreplay);
        if (InOnEnd) InOnEnd();
        return;
    }
    m_HeadAni->Play();
    PlayFlyAni(InColorId);
    StartDelay(CompleteStepSeconds, [this, InOnEnd] {
        if (!fillerViews.empty()) {
            if (m_BottomFinishEff && fillerViews.front()) {
                m_BottomFinishEff->transform()->SetPosition(fillerViews.front()->transform()->position());
                m_BottomFinishEff->SetActive(true);
            }
            if (m_TopFinishEff && fillerViews.back()) {
                m_TopFinishEff->transform()->SetPosition(fillerViews.back()->transform()->position());
                m_TopFinishEff->SetActive(true);
            }
        }
        BoardFeedback::PlaySound(SoundId::nut_complete);
        BoardFeedback::DoVibratorLong();
        StartDelay(CompleteStepSeconds, InOnEnd);
    });
}

// A view holds one flight at a time, so the previous one is cancelled first. The end of the flight
// is announced on arrival, while the effect itself is recycled FlyRecycleSeconds later.
void ContainerView::PlayFlyAni(int32_t InColorId) {
    CancelFlyEffect();
    FlyNutEffect* effect = FlyNutEffect::Get(transform(), InColorId);
    if (effect == nullptr) return;
    flyNutEffect = effect;
    const glm::vec3 start = m_NutFlyStartRect ? m_NutFlyStartRect->position() : transform()->position();
    const glm::vec3 end = m_NutTransform ? m_NutTransform->position() : start;
    engine::Ref<ContainerView> self(this);
    engine::Ref<FlyNutEffect> flown(effect);
    effect->Fly(start, end, {GetCtrlPos(start, end)}, [self, flown] {
        if (!self) return;
        self->CancelRecycleTimer();
        self->recycleTriggerId = TimerManager::Instance()->StartTrigger(FlyRecycleSeconds, [self, flown] {
            // The view may have been released, or may hold a newer flight, by now.
            if (!self || !flown || self->flyNutEffect != flown) return;
            self->recycleTriggerId = -1;
            FlyNutEffect::Recycle(flown->gameObject());
            self->flyNutEffect = nullptr;
        });
        GameEventHub::Instance().Trigger(GameEvent::CoreplayNutFlyEnd);
    });
}

FlyNutEffect* ContainerView::HeldFlyEffect() const { return flyNutEffect.Get(); }

// This timer belongs to the TimerManager, so stopping the view's coroutines does not end it. The
// instance check avoids asking for a manager that no longer exists.
void ContainerView::CancelRecycleTimer() {
    if (recycleTriggerId == -1) return;
    if (TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(recycleTriggerId);
    recycleTriggerId = -1;
}

void ContainerView::CancelFlyEffect() {
    CancelRecycleTimer();
    if (!flyNutEffect) {
        flyNutEffect = nullptr;
        return;
    }
    flyNutEffect->CancelFly();
    FlyNutEffect::Recycle(flyNutEffect->gameObject());
    flyNutEffect = nullptr;
}

glm::vec3 ContainerView::GetFirstFillerViewPosition() const {
    if (fillerViews.empty() || !fillerViews.front()) return glm::vec3(0.0f);
    return fillerViews.front()->transform()->position() +
           glm::vec3(0.0f, 1.0f, 0.0f) * (kPitch * 0.5f * ScreenAdapter::CanvasScale);
}

glm::vec3 ContainerView::GetBottomSlotPosition() const {
    if (!m_ModelRect) return glm::vec3(0.0f);
    return m_ModelRect->position() + glm::vec3(0.0f, 1.0f, 0.0f) * (kPitch * 0.5f * ScreenAdapter::CanvasScale);
}

// Bends the path by half the smaller of the half width and half rise, towards the start's side and
// upwards. From (0,0) to (4,6) the middle is (2,3), a is 1 and the result is (1,4). An end below
// the start makes a negative, which reverses both shifts. A vertical path takes 2 units sideways
// instead, or it would be a straight line.
glm::vec3 ContainerView::CtrlPosOf(const glm::vec3& InStart, const glm::vec3& InEnd) {
    const glm::vec3 mid = (InStart + InEnd) * 0.5f;
    const float a = std::min(std::abs(InStart.x - mid.x), mid.y - InStart.y) * 0.5f;
    float x = mid.x + 2.0f;
    if (InStart.x > mid.x) {
        x = mid.x + a;
    } else if (InStart.x < mid.x) {
        x = mid.x - a;
    }
    return {x, mid.y + a, mid.z};
}

glm::vec3 ContainerView::GetCtrlPos(const glm::vec3& /*InStart*/, const glm::vec3& /*InEnd*/) const {
    const glm::vec3 start = m_NutFlyStartRect ? m_NutFlyStartRect->position() : transform()->position();
    const glm::vec3 end = m_NutTransform ? m_NutTransform->position() : start;
    return CtrlPosOf(start, end);
}

void ContainerView::Release() {
    ReleaseFillerViews();
    ResetFinishEffect();
    if (m_ModelHeadRect) m_ModelHeadRect->SetActive(false);
    // A completion cut short leaves no flight and no recycle timer behind.
    CancelFlyEffect();
}

void ContainerView::RegisterType() {
    // m_NutTransform is absent because Initialize supplies it at run time.
    engine::TypeRegistry::Register<ContainerView>("ContainerView")
        .Reference("m_RectTrans", &ContainerView::m_RectTrans)
        .Reference("m_ClickHandler", &ContainerView::m_ClickHandler)
        .Reference("m_ModelRect", &ContainerView::m_ModelRect)
        .Reference("m_ModelBodyRect", &ContainerView::m_ModelBodyRect)
        .Reference("m_ModelHeadRect", &ContainerView::m_ModelHeadRect)
        .ReferenceList("m_ModelItems", &ContainerView::m_ModelItems)
        .Reference("m_HeadAni", &ContainerView::m_HeadAni)
        .Reference("m_TopFinishEff", &ContainerView::m_TopFinishEff)
        .Reference("m_BottomFinishEff", &ContainerView::m_BottomFinishEff)
        .Reference("m_NutFlyStartRect", &ContainerView::m_NutFlyStartRect);
}

} // namespace game
