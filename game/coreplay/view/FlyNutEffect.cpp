/*
 * Lends out pooled, tinted effects and flies them along a Bezier curve. Get creates the shared
 * pool on first use and returns an inactive, coloured effect; Fly waits for the delay, then
 * StartFlight activates it and runs one tween for position and one for scale. Recycle hands the
 * object back, and Dispose drops the pool and its asset until the next Get. triggerId and
 * pathTween_ hold the pending start and the running path, so that CancelFly can stop them.
 */
#include "game/coreplay/view/FlyNutEffect.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/coreplay/model/CoreplayConst.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/util/CloneObjectPool.h"

namespace game {
namespace {

// The pool is built from a raw pointer to the prefab that asset owns. Members are destroyed in
// reverse order, so pool goes before asset.
struct EffectPool {
    std::shared_ptr<engine::Prefab> asset;
    std::unique_ptr<CloneObjectPool> pool;
};
EffectPool& Shared() {
    static EffectPool shared;
    return shared;
}

} // namespace

FlyNutEffect* FlyNutEffect::Get(engine::Transform* InParent, int32_t InFillerId) {
    EffectPool& shared = Shared();
    if (!shared.pool) {
        shared.asset = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::FX_Fly);
        if (!shared.asset) return nullptr;
        CloneObjectPool::Init();
        shared.pool = std::make_unique<CloneObjectPool>(shared.asset.get(), POOL_CAPACITY);
    }
    engine::GameObject* go = shared.pool->Get(InParent);
    if (go == nullptr) return nullptr;
    auto* effect = go->GetComponent<FlyNutEffect>();
    if (effect == nullptr) {
        LogUtil::LogError("FlyNutEffect.Get the effect template has no FlyNutEffect", LogModule::Coreplay);
        shared.pool->Recycle(go);
        return nullptr;
    }
    go->SetActive(false);
    effect->Initialize(InFillerId);
    return effect;
}

void FlyNutEffect::Recycle(engine::GameObject* InObj) {
    if (InObj == nullptr || InObj->IsDestroyed()) return;
    InObj->SetActive(false);
    if (CloneObjectPool* pool = Shared().pool.get()) {
        pool->Recycle(InObj);
    } else {
        // After Dispose there is no pool to take the object, so it is destroyed.
        engine::Destroy(InObj);
    }
}

void FlyNutEffect::Dispose() {
    EffectPool& shared = Shared();
    if (!shared.pool) return;
    // The pool goes before the prefab it was built from, and the bundle manager's asset is
    // released last.
    shared.pool->Clear();
    shared.pool.reset();
    shared.asset.reset();
    LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::FX_Fly.key, false);
}

int32_t FlyNutEffect::PoolCountActive() { return Shared().pool ? Shared().pool->CountActive() : 0; }
int32_t FlyNutEffect::PoolCountAll() { return Shared().pool ? Shared().pool->CountAll() : 0; }

void FlyNutEffect::Initialize(int32_t InFillerId) {
    const auto& colors = CoreplayConst::FillerMatColorList();
    // An id outside the colour list keeps the tint already on the effect, which for a reused one
    // is that of its last use.
    if (InFillerId < 0 || InFillerId >= static_cast<int32_t>(colors.size())) return;
    const engine::Color c = colors[static_cast<size_t>(InFillerId)];
    // Get calls this on an object it has just deactivated, so inactive children must be included.
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->SetStartColor(c);
    if (m_DotParSys) m_DotParSys->SetStartColor(c);
    if (m_SpotParSys) m_SpotParSys->SetStartColor(c);
    if (m_TrailRenderer) {
        // Changes a copy of the gradient and sets it back; two equal colour keys at 0 and 1 give
        // one colour along the whole trail.
        engine::Gradient g = m_TrailRenderer->colorGradient();
        const glm::vec3 rgb(c.r, c.g, c.b);
        g.SetColorKeys({{rgb, 0.0f}, {rgb, 1.0f}});
        m_TrailRenderer->SetColorGradient(std::move(g));
    }
}

glm::vec3 FlyNutEffect::BezierPoint(const glm::vec3& InStart, const glm::vec3& InEnd,
                                    const std::vector<glm::vec3>& InControlPoints, float t) {
    // De Casteljau over all points: the same curve as the Bernstein form of that degree.
    std::vector<glm::vec3> pts;
    pts.reserve(InControlPoints.size() + 2);
    pts.push_back(InStart);
    pts.insert(pts.end(), InControlPoints.begin(), InControlPoints.end());
    pts.push_back(InEnd);
    // Each round leaves one point fewer. Start (0,0,0), control (2,4,0) and end (4,0,0) at t = 0.5
    // give (1,2,0) and (3,2,0), then (2,2,0). Going up in i lets it work in place, as pts[i + 1]
    // still holds the previous round's value. With no control points the path is a straight line.
    for (size_t n = pts.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i) pts[i] = pts[i] + (pts[i + 1] - pts[i]) * t;
    return pts.front();
}

void FlyNutEffect::Fly(const glm::vec3& InStart, const glm::vec3& InEnd, std::vector<glm::vec3> InControlPoints,
                       engine::Action<> InOnComplete) {
    CancelFly();
    // The effect may be destroyed during the delay, so the timer's lambda checks a Ref instead of
    // using this.
    engine::Ref<FlyNutEffect> self(this);
    triggerId = TimerManager::Instance()->StartTrigger(
        m_DelaySeconds, [self, InStart, InEnd, points = std::move(InControlPoints), InOnComplete] {
            if (self) self->StartFlight(InStart, InEnd, points, InOnComplete);
        });
}

void FlyNutEffect::StartFlight(glm::vec3 InStart, glm::vec3 InEnd, std::vector<glm::vec3> InControlPoints,
                               engine::Action<> InOnComplete) {
    // The timer has fired; clearing the id keeps CancelFly from cancelling a spent trigger.
    triggerId = -1;
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    t->SetPosition(InStart);
    t->SetLocalScale(glm::vec3(m_OriginScale));
    // Cleared after the jump to InStart, so that no streak is drawn from the old position.
    if (m_TrailRenderer) m_TrailRenderer->Clear();
    StopPath();
    float progress = 0.0f;
    pathTween_ = engine::Tweens::To(
        [progress]() mutable { return progress; },
        [t, InStart, InEnd, points = std::move(InControlPoints)](const float& v) {
            t->SetPosition(BezierPoint(InStart, InEnd, points, v));
        },
        1.0f, m_Interval, gameObject());
    pathTween_->SetEase(m_SpeedEase);
    // The end is reported by the scale tween, which lasts m_Interval like the path.
    engine::Tweens::Scale(t, m_TargetScale, m_Interval)->SetEase(m_ScaleEase).OnComplete([InOnComplete] {
        if (InOnComplete) InOnComplete();
    });
}

void FlyNutEffect::StopPath() {
    if (pathTween_) pathTween_->Kill(false);
    pathTween_.reset();
}

void FlyNutEffect::CancelFly() {
    if (triggerId != -1) {
        if (TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(triggerId);
        triggerId = -1;
    }
    engine::Tweens::Kill(transform(), false);
    // The path is a tween of its own; a reused effect must not follow the old curve as well.
    StopPath();
}

void FlyNutEffect::RegisterType() {
    engine::TypeRegistry::Register<FlyNutEffect>("FlyNutEffect")
        .Reference("m_DotParSys", &FlyNutEffect::m_DotParSys)
        .Reference("m_SpotParSys", &FlyNutEffect::m_SpotParSys)
        .Reference("m_TrailRenderer", &FlyNutEffect::m_TrailRenderer)
        .Field("m_Interval", &FlyNutEffect::m_Interval)
        .Field("m_DelaySeconds", &FlyNutEffect::m_DelaySeconds)
        .Field("m_SpeedEase", &FlyNutEffect::m_SpeedEase)
        .Field("m_OriginScale", &FlyNutEffect::m_OriginScale)
        .Field("m_TargetScale", &FlyNutEffect::m_TargetScale)
        .Custom("m_ScaleEase", [](FlyNutEffect& e, const nlohmann::json& j, const engine::PrefabContext&) {
            // A value that is not an integer is refused and leaves m_ScaleEase unchanged.
            if (!j.is_number_integer()) return false;
            e.m_ScaleEase = static_cast<engine::Ease>(j.get<int32_t>());
            return true;
        });
}

} // namespace game
