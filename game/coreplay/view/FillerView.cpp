/*
 * Lends nuts from a shared pool and moves them with tweens, clips and timed coroutines. A nut
 * remembers a home slot, a parent and a local position, and its drops end there. A pour runs as a
 * chain: a delay, a rise, a crossing and a drop, with one callback as the rise ends and one as the
 * crossing ends. Callers set the slot first, then register the callbacks, then start the pour.
 * Each new lift or drop first resets the clips and kills the running tweens, so two motions do not
 * pull on one nut.
 */
#include "game/coreplay/view/FillerView.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialJson.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/coreplay/model/CoreplayConst.h"
#include "game/coreplay/view/BoardFeedback.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/framework/util/CloneObjectPool.h"

namespace game {
namespace {

// The pool and the template it clones, made on first use and dropped by Dispose.
struct FillerPool {
    // The pool holds a raw pointer to this prefab. Declaring the prefab first means the pool is
    // destroyed before it, the same order Dispose follows.
    std::shared_ptr<engine::Prefab> asset;
    std::unique_ptr<CloneObjectPool> pool;
};
FillerPool& Shared() {
    static FillerPool shared;
    return shared;
}

void LogMissing(const char* text) { LogUtil::LogError(text, LogModule::Coreplay); }

} // namespace

CloneObjectPool* FillerView::Pool() {
    FillerPool& shared = Shared();
    if (!shared.pool) {
        shared.asset = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::Filler);
        // Nothing is kept after a failed load, so the next call tries again.
        if (!shared.asset) return nullptr;
        CloneObjectPool::Init();
        shared.pool = std::make_unique<CloneObjectPool>(shared.asset.get(), POOL_CAPACITY);
    }
    return shared.pool.get();
}

// Returns null when the template cannot load, the pool gives no object or the clone has no
// FillerView, so callers must check the result.
FillerView* FillerView::Get(engine::Transform* InParent, int32_t InFillerId) {
    CloneObjectPool* pool = Pool();
    if (pool == nullptr) return nullptr;
    engine::GameObject* go = pool->Get(InParent);
    if (go == nullptr) return nullptr;
    auto* view = go->GetComponent<FillerView>();
    if (view == nullptr) {
        LogMissing("FillerView.Get the nut template has no FillerView");
        // The clone goes back at once, as no view exists that could release it later.
        pool->Recycle(go);
        return nullptr;
    }
    // The colour is set before the object is activated, so a reused nut does not appear in its
    // previous colour.
    view->Initialize(InFillerId);
    go->SetActive(true);
    return view;
}

void FillerView::Dispose() {
    FillerPool& shared = Shared();
    // Without a pool no load is held, so the asset release below runs once for each successful
    // load.
    if (!shared.pool) return;
    shared.pool->Clear();
    shared.pool.reset();
    shared.asset.reset();
    LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::Filler.key, false);
}

// Both counts read the pool without creating it, so asking before the first nut or after Dispose
// gives 0 and loads nothing.
int32_t FillerView::PoolCountActive() { return Shared().pool ? Shared().pool->CountActive() : 0; }
int32_t FillerView::PoolCountAll() { return Shared().pool ? Shared().pool->CountAll() : 0; }

// The id indexes both the colour list and m_Materials, so the two must share one order. An id
// outside the colour list is logged and changes nothing.
void FillerView::Initialize(int32_t InFillerId) {
    const auto& colors = CoreplayConst::FillerMatColorList();
    if (InFillerId < 0 || InFillerId >= static_cast<int32_t>(colors.size())) {
        LogUtil::LogError("InFillerId Out Of FillerColorList!", LogModule::Coreplay);
        return;
    }
    if (m_NormalMeshRenderer && InFillerId < static_cast<int32_t>(m_Materials.size()))
        m_NormalMeshRenderer->SetSharedMaterials({m_Materials[static_cast<size_t>(InFillerId)]});
    if (m_UnlockEffect) {
        // The true takes in inactive children; the effect is switched off between plays, so its
        // particle systems would otherwise be passed over.
        for (auto* ps : m_UnlockEffect->GetComponentsInChildren<engine::ParticleSystem>(true))
            ps->SetStartColor(colors[static_cast<size_t>(InFillerId)]);
    }
}

// Records the home slot without changing the parent. With InApplyNow false the nut stays where it
// is and a later motion carries it to the new slot, as a pour needs.
void FillerView::SetInitLocalPos(engine::Transform* InParent, const glm::vec3& InLocalPos, bool InApplyNow) {
    initParent_ = InParent;
    initLocalPos_ = InLocalPos;
    if (InApplyNow) transform()->SetLocalPosition(InLocalPos);
}

// Converts through the current parent, not initParent_, so after a change of slot
// ReparentKeepingWorld must run before this is asked.
glm::vec3 FillerView::GetInitWorldPos() const {
    engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->TransformPoint(initLocalPos_) : initLocalPos_;
}

float FillerView::GetMoveDistance(const glm::vec3& a, const glm::vec3& b) {
    // With a canvas scale of 0.01, for example, a world distance of 2 becomes 200 canvas units.
    // The scale must not be zero.
    return glm::distance(a, b) / ScreenAdapter::CanvasScale;
}

// 200 units would take 0.2 s and is raised to 0.25, 280 units takes 0.28, and 600 units is cut to
// 0.3.
float FillerView::SelectMoveTime(float d) { return std::clamp(d / 1000.0f, 0.25f, 0.3f); }
// 300 units gives 0.12 s, raised to 0.15; 500 units gives 0.2; 1000 units gives 0.4, cut to 0.3.
float FillerView::PourCrossTime(float d) { return std::clamp(d / 2500.0f, 0.15f, 0.3f); }

engine::Routine FillerView::DelayCor(float InSeconds, engine::Action<> InAction, engine::RoutineId* InSlot) {
    co_await WaitCache::ForSeconds(InSeconds);
    // The slot is cleared before the action runs. Clearing it afterwards would wipe the id of a
    // new delay the action had started in the same slot, and IsPourPending would still read true
    // during the action.
    if (InSlot != nullptr) *InSlot = 0;
    if (InAction) InAction();
}

// A slot holds at most one delay: starting another cancels the one before. A null slot means the
// caller keeps no handle to cancel it by.
engine::RoutineId FillerView::StartDelay(float InSeconds, engine::Action<> InAction, engine::RoutineId* InSlot) {
    if (InSlot != nullptr) CancelDelay(*InSlot);
    const engine::RoutineId id = StartCoroutine(DelayCor(InSeconds, std::move(InAction), InSlot));
    if (InSlot != nullptr) *InSlot = id;
    return id;
}

void FillerView::CancelDelay(engine::RoutineId& InSlot) {
    if (InSlot == 0) return;
    StopCoroutine(InSlot);
    InSlot = 0;
}

// A tween killed halfway through a turn leaves the nut tilted around its axis, so the rotation is
// put back for the next motion.
void FillerView::KillMotion() {
    engine::Tweens::Kill(m_RectTrans.Get());
    m_RectTrans->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void FillerView::ReparentKeepingWorld() {
    // Keeps the world position, so the nut does not jump on screen when it changes bolt; it does
    // nothing when no slot is set or the parent is already right.
    if (initParent_ && transform()->parent() != initParent_.Get()) transform()->SetParent(initParent_.Get(), true);
}

void FillerView::PlayResetAni() {
    // A waiting switch to the idle clip would otherwise start in the middle of the motion that
    // follows this reset.
    CancelDelay(idleAniCor_);
    const bool hasClip = m_RootAni && m_RootAni->GetClip(ResetAniName) != nullptr;
    if (!hasClip) {
        LogMissing("FillerView.PlayResetAni ResetAni is Null");
        if (m_RootAni) engine::Tweens::Kill(m_RootAni->transform());
    } else {
        m_RootAni->Play(ResetAniName);
        if (m_AniRectTrans) m_AniRectTrans->SetAnchoredPosition({0.0f, 0.0f});
    }
    // Scale and rotation are also set by hand, so they return to rest even when the reset clip is
    // missing.
    if (m_NormalMeshRenderer) m_NormalMeshRenderer->transform()->SetLocalScale(glm::vec3(1.0f));
    if (m_UnknownMeshRenderer) m_UnknownMeshRenderer->transform()->SetLocalScale(glm::vec3(1.0f));
    if (m_RootAni) m_RootAni->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Plays the opening clip, then switches to the idle clip once the opening's length has passed.
// Both clips are checked first, so the delayed action can rely on them.
void FillerView::PlayIdleAni() {
    if (!m_RootAni || m_RootAni->GetClip(IdleAniName) == nullptr || m_RootAni->GetClip(IdleOpenAniName) == nullptr) {
        LogMissing("FillerView.PlayIdleAni IdleAni is Null");
        return;
    }
    m_RootAni->Play(IdleOpenAniName);
    CancelDelay(idleAniCor_);
    const float openLength = m_RootAni->GetClip(IdleOpenAniName)->length();
    StartDelay(openLength, [this] { m_RootAni->Play(IdleAniName); }, &idleAniCor_);
}

void FillerView::PlayHitAni() {
    if (!m_RootAni || !m_RootAni->Play(HitAniName)) LogMissing("FillerView.PlayHitAni HitAni is Null");
}

void FillerView::PlayHitEff() {
    if (m_HitEffect) m_HitEffect->SetActive(false);
    // The timer of an earlier hit would switch the new effect off early. The sound below plays
    // even for a nut without an effect object.
    CancelDelay(hitEffectCor_);
    BoardFeedback::PlaySound(SoundId::nut_hit);
    if (!m_HitEffect) return;
    m_HitEffect->SetActive(true);
    StartDelay(HitEffectSeconds, [this] { m_HitEffect->SetActive(false); }, &hitEffectCor_);
}

void FillerView::PlayUnlockAni() {
    if (!m_UnlockEffect) {
        LogMissing("FillerView.PlayUnlockAni UnlockEffect is Null");
        return;
    }
    m_UnlockEffect->SetActive(true);
    // Going through the slot restarts the wait, so a second unlock within 0.8 s gets its full
    // time.
    StartDelay(UnlockEffectSeconds, [this] { m_UnlockEffect->SetActive(false); }, &unlockEffectCor_);
}

// The two renderers are switched oppositely, so a nut shows either its coloured mesh or the
// unknown one.
void FillerView::SetLockState(bool InLocked) {
    isLocked_ = InLocked;
    if (m_NormalMeshRenderer) m_NormalMeshRenderer->gameObject()->SetActive(!InLocked);
    if (m_UnknownMeshRenderer) m_UnknownMeshRenderer->gameObject()->SetActive(InLocked);
}

// Turn and move are separate tweens of equal length on one transform; InOnEnd hangs on the move.
// The turn is one full circle, opposite in direction to the drop's, and its completion sets the
// exact rest rotation.
void FillerView::DoMoveUpToWorldPos(const glm::vec3& InTarget, engine::Ease InMoveEase, engine::Ease InRotateEase,
                                    float InTime, engine::Action<> InOnEnd) {
    PlayResetAni();
    KillMotion();
    engine::Transform* t = m_RectTrans.Get();
    engine::Tweens::LocalRotate(t, {0.0f, -360.0f, 0.0f}, InTime, engine::RotateMode::FastBeyond360)
        ->SetEase(InRotateEase)
        .OnComplete([t] { t->SetLocalRotation(glm::quat(1, 0, 0, 0)); });
    engine::Tweens::Move(t, InTarget, InTime)->SetEase(InMoveEase).OnComplete([InOnEnd] {
        if (InOnEnd) InOnEnd();
    });
}

// The target is local, so the nut must already be under its slot's parent. The sound plays as the
// drop starts, while the hit clip and then InOnEnd come on landing.
void FillerView::DoMoveDownToInitLocalPos(float InTime, engine::Ease InMoveEase, engine::Ease InRotateEase,
                                          engine::Action<> InOnEnd, bool InPlaySound) {
    PlayResetAni();
    KillMotion();
    if (InPlaySound) BoardFeedback::PlaySound(SoundId::nut_down);
    engine::Transform* t = m_RectTrans.Get();
    engine::Tweens::LocalRotate(t, {0.0f, 360.0f, 0.0f}, InTime, engine::RotateMode::FastBeyond360)
        ->SetEase(InRotateEase)
        .OnComplete([t] { t->SetLocalRotation(glm::quat(1, 0, 0, 0)); });
    engine::Tweens::LocalMove(t, initLocalPos_, InTime)->SetEase(InMoveEase).OnComplete([this, InOnEnd] {
        PlayHitAni();
        if (InOnEnd) InOnEnd();
    });
}

void FillerView::MoveUpToWorldPos(const glm::vec3& InTarget) {
    // A pour still in progress is settled first, so whoever waits for its callbacks hears from
    // them before the nut is lifted.
    ForceStopPour();
    ReparentKeepingWorld();
    const float time = SelectMoveTime(GetMoveDistance(transform()->position(), InTarget));
    DoMoveUpToWorldPos(InTarget, engine::Ease::OutSine, engine::Ease::InOutQuad, time,
                       engine::Action<>::Bind<&FillerView::PlayIdleAni>(this));
}

void FillerView::MoveDownToInitLocalPos(engine::Action<> InOnEnd) {
    ReparentKeepingWorld();
    const float time = SelectMoveTime(GetMoveDistance(transform()->position(), GetInitWorldPos()));
    DoMoveDownToInitLocalPos(time, engine::Ease::InOutSine, engine::Ease::InOutQuad, std::move(InOnEnd), true);
}

void FillerView::RegisterPourAction(engine::Action<> InOnPourOutEnd, engine::Action<> InOnPourInEnd) {
    // Callbacks of an earlier pour run before they are replaced, so they are not lost. This also
    // cancels a waiting start, so it must come before DoPour; the other way round it would cancel
    // the new pour.
    ForceStopPour();
    onPourOutEnd_ = std::move(InOnPourOutEnd);
    onPourInEnd_ = std::move(InOnPourInEnd);
}

// InLiftPos is the top of the rise and InEntryPos the end of the crossing, both in world space;
// the drop then goes to the slot set earlier.
void FillerView::DoPour(float InDelay, const glm::vec3& InLiftPos, const glm::vec3& InEntryPos) {
    StartDelay(
        InDelay,
        [this, InLiftPos, InEntryPos] {
            // The nut changes parent when its delay ends, not when the pour is ordered, so it
            // stays attached to its old bolt while waiting.
            ReparentKeepingWorld();
            // Unlike a select, the rise has no time limits: at 1000 units a second, 350 units take
            // 0.35 s.
            const float time = GetMoveDistance(transform()->position(), InLiftPos) / 1000.0f;
            DoMoveUpToWorldPos(InLiftPos, engine::Ease::Linear, engine::Ease::Linear, time,
                               [this, InEntryPos] { OnPourRiseEnd(InEntryPos); });
        },
        &pourStartCor_);
}

void FillerView::OnPourRiseEnd(glm::vec3 InEntryPos) {
    // The exchange empties the field before the call, so a callback that leads back into
    // ForceStopPour cannot run a second time. InEntryPos is a copy and stays valid if the closure
    // that passed it is destroyed meanwhile.
    if (auto outEnd = std::exchange(onPourOutEnd_, nullptr)) outEnd();
    engine::Transform* t = m_RectTrans.Get();
    const float time = PourCrossTime(GetMoveDistance(t->position(), InEntryPos));
    engine::Tweens::Move(t, InEntryPos, time)
        ->SetEase(engine::Ease::Linear)
        .OnComplete(engine::Action<>::Bind<&FillerView::OnPourCrossEnd>(this));
}

void FillerView::OnPourCrossEnd() {
    const float time = GetMoveDistance(transform()->position(), GetInitWorldPos()) / 1000.0f;
    // Pouring in is reported as the drop begins, not on landing; the hit effect marks the landing.
    if (auto inEnd = std::exchange(onPourInEnd_, nullptr)) inEnd();
    DoMoveDownToInitLocalPos(time, engine::Ease::Linear, engine::Ease::Linear,
                             engine::Action<>::Bind<&FillerView::PlayHitEff>(this), true);
}

// Settles a pour early by running the callbacks still owed, out before in, and dropping a start
// that is still waiting. Running tweens are left to the next motion to kill; with no pour under
// way this does nothing.
void FillerView::ForceStopPour() {
    if (auto outEnd = std::exchange(onPourOutEnd_, nullptr)) outEnd();
    if (auto inEnd = std::exchange(onPourInEnd_, nullptr)) inEnd();
    CancelDelay(pourStartCor_);
}

void FillerView::PlayFadeInAni(const glm::vec3& InStartLocalPos, float InTime, engine::Action<> InOnEnd,
                               bool InPlaySound) {
    gameObject()->SetActive(true);
    // InStartLocalPos is measured in the slot's parent, so the parent is set before the position.
    ReparentKeepingWorld();
    transform()->SetLocalPosition(InStartLocalPos);
    engine::AnimationClip* open = m_RootAni ? m_RootAni->GetClip(OpenScaleAniName) : nullptr;
    if (open == nullptr) {
        LogMissing("FillerView.PlayFadeInAni FadeInAni is Null");
        // The end is still reported without the clip, so a caller counting finished nuts is not
        // left waiting.
        if (InOnEnd) InOnEnd();
        return;
    }
    m_RootAni->Play(OpenScaleAniName);
    StartDelay(
        open->length(),
        [this, InTime, InOnEnd, InPlaySound] {
            DoMoveDownToInitLocalPos(InTime, engine::Ease::InOutSine, engine::Ease::InOutQuad, InOnEnd, InPlaySound);
        },
        nullptr);
}

// Puts the nut back to its resting state before the pool can lend it again; the caller must not
// use the view afterwards.
void FillerView::Release() {
    PlayResetAni();
    StopAllCoroutines();
    // StopAllCoroutines does not touch the slots, and an old id left here would make IsPourPending
    // true on a reused nut.
    idleAniCor_ = hitEffectCor_ = unlockEffectCor_ = pourStartCor_ = 0;
    engine::Tweens::Kill(m_RectTrans.Get());
    m_RectTrans->SetLocalRotation(glm::quat(1, 0, 0, 0));
    SetLockState(false);
    if (m_UnlockEffect) m_UnlockEffect->SetActive(false);
    if (m_HitEffect) m_HitEffect->SetActive(false);
    // Dropped without being called, unlike in ForceStopPour, so a release does not report a pour
    // as finished.
    onPourOutEnd_ = nullptr;
    onPourInEnd_ = nullptr;
    gameObject()->SetActive(false);
    if (CloneObjectPool* pool = Shared().pool.get()) {
        pool->Recycle(gameObject());
    } else {
        // After Dispose there is no pool to return to, so the nut is destroyed.
        engine::Destroy(gameObject());
    }
}

// The strings are the field names looked up in the template's data, so renaming one means changing
// the templates too. The material list goes through its own reader, and its order decides which
// nut id gets which material.
void FillerView::RegisterType() {
    engine::TypeRegistry::Register<FillerView>("FillerView")
        .Reference("m_RectTrans", &FillerView::m_RectTrans)
        .Reference("m_AniRectTrans", &FillerView::m_AniRectTrans)
        .Reference("m_RootAni", &FillerView::m_RootAni)
        .Reference("m_NormalMeshRenderer", &FillerView::m_NormalMeshRenderer)
        .Reference("m_UnknownMeshRenderer", &FillerView::m_UnknownMeshRenderer)
        .Reference("m_UnlockEffect", &FillerView::m_UnlockEffect)
        .Reference("m_HitEffect", &FillerView::m_HitEffect)
        .Custom("m_Materials", [](FillerView& v, const nlohmann::json& j, const engine::PrefabContext&) {
            return engine::ReadMaterialListJson(j, v.m_Materials);
        });
}

} // namespace game
