/*
 * Turns one request for flying pieces into a row of timed launches and animates each piece until
 * it returns to its pool. GetOneFillerFly fixes the start and end of each piece at once, launches
 * the first and leaves the others to timers whose ids wait in `pending_`. LaunchOne takes a piece
 * from the pool and runs its move, resize and spins over the same fly time. A timer removes its
 * own id when it fires, and OnDestroy cancels those still waiting.
 */
#include "game/meta/island/IslandFlyFillerCtr.h"

#include <algorithm>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/MaterialJson.h"
#include "engine/tween/Tweens.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/framework/util/RandomUtil.h"
#include "game/meta/island/FlyFiller.h"
#include "game/meta/island/IslandMgr.h"
#include "game/shell/tween/TweenUtil.h"

namespace game {

namespace {

// Drops z, and reads an unset transform as the origin, so a reference missing from the prefab
// moves a point instead of crashing.
glm::vec2 XY(const engine::Transform* t) {
    if (t == nullptr) return glm::vec2(0.0f);
    const glm::vec3 p = t->position();
    return {p.x, p.y};
}

} // namespace

void IslandFlyFillerCtr::GetOneFillerFly(int32_t amount, const glm::vec2& endPos, bool /*IsFinish*/) {
    // Colours are drawn from the list itself; without one there is nothing to fly.
    if (m_FillerMats.empty()) {
        LogUtil::LogError("IslandFlyFillerCtr has no filler materials: no piece flies", LogModule::Island);
        return;
    }
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    // The configured offsets are multiplied by the canvas scale to match the world coordinates of
    // the start and end points.
    const float scale = ScreenAdapter::CanvasScale;
    const engine::Transform* startTrans = m_StartPos.Get();
    const glm::vec2 startBase = XY(startTrans);
    // Offsets follow the start object's own axes, so they turn with it; without a start object the
    // world axes serve.
    const glm::vec3 up3 = startTrans != nullptr ? startTrans->up() : glm::vec3(0, 1, 0);
    const glm::vec3 right3 = startTrans != nullptr ? startTrans->right() : glm::vec3(1, 0, 0);
    const glm::vec2 up(up3.x, up3.y);
    const glm::vec2 right(right3.x, right3.y);
    engine::Ref<IslandFlyFillerCtr> self(this);
    for (int32_t i = 0; i < amount; ++i) {
        const float v = RandomUtil::RandomDraw(-ani.StartRandomBiasHeight, ani.StartRandomBiasHeight);
        const float h = RandomUtil::RandomDraw(-ani.StartRandomBiasWidth, ani.StartRandomBiasWidth);
        const float a = RandomUtil::RandomDraw(-1.0f, 1.0f);
        const float b = RandomUtil::RandomDraw(-1.0f, 1.0f);
        const Launch launch{startBase + (up * v + right * h) * scale,
                            endPos + (up * (a * ani.EndRandomBiasHeight) + right * (b * ani.EndRandomBiasWidth)) * scale,
                            ani.StartSize};
        // The first piece needs no timer. With amount 3 and an interval of 0.1, pieces leave at 0,
        // 0.1 and 0.2 seconds.
        if (i == 0) {
            LaunchOne(launch);
            continue;
        }
        // The callback needs its own id, which is known only once StartTrigger has returned, so
        // both share a slot that is filled afterwards.
        auto id = std::make_shared<int32_t>(-1);
        *id = TimerManager::Instance()->StartTrigger(ani.FlyIntervalTime * static_cast<float>(i), [self, launch, id] {
            // A page that went meanwhile launches nothing.
            IslandFlyFillerCtr* ctr = self.Get();
            if (ctr == nullptr) return;
            // A fired timer is taken off the list, so that PendingLaunches counts and OnDestroy
            // cancels only those still waiting.
            std::erase(ctr->pending_, *id);
            ctr->LaunchOne(launch);
        });
        pending_.push_back(*id);
    }
}

void IslandFlyFillerCtr::LaunchOne(const Launch& launch) {
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    const int32_t count = static_cast<int32_t>(m_FillerMats.size());
    // A list of 8 materials passes 8 as the upper bound and a list of 15 passes 12. The index
    // below relies on RandomDraw leaving that bound out.
    const int32_t r = RandomUtil::RandomDraw(0, std::min(count, 12));
    FlyFiller* piece = FlyFiller::Get(transform(), m_FillerMats[static_cast<size_t>(r)]);
    if (piece == nullptr) return;
    engine::Transform* t = piece->transform();
    t->SetEulerAngles({RandomUtil::RandomDraw(0.0f, 360.0f), RandomUtil::RandomDraw(0.0f, 360.0f),
                       RandomUtil::RandomDraw(0.0f, 360.0f)});
    t->SetLocalScale(glm::vec3(launch.scale));
    t->SetPosition({launch.start.x, launch.start.y, 0.0f});
    // The completion callback may outlive the piece, so it holds a Ref and releases only a piece
    // that still exists.
    engine::Ref<FlyFiller> held(piece);
    TweenUtil::DoBezier2D(t, launch.start, launch.end, GetCtrPoints(launch.end), ani.FlyTime)->SetEase(ani.FlySpeedCurve).onComplete =
        [held] {
            if (FlyFiller* p = held.Get()) p->Release();
        };
    TweenUtil::DoScale(t, glm::vec3(ani.EndSize), ani.FlyTime)->SetEase(ani.ResizeCurve);
    // Each spin is added about a local axis, so the three can run on one transform together. A
    // circle count of 2 gives 720 degrees. Capturing `ani` by reference is fine because the lambda
    // is used only within this call.
    const auto spin = [t, &ani](const glm::vec3& by, const engine::AnimationCurve& curve) {
        engine::Tweens::LocalRotate(t, by, ani.FlyTime, engine::RotateMode::LocalAxisAdd)->SetRelative(true).SetEase(curve);
    };
    spin({360.0f * ani.RotateCircleXCount, 0.0f, 0.0f}, ani.RotateXCurve);
    spin({0.0f, 360.0f * ani.RotateCircleYCount, 0.0f}, ani.RotateYCurve);
    spin({0.0f, 0.0f, 360.0f * ani.RotateCircleZCount}, ani.RotateZCurve);
}

// Picks one of six pairs of control points by where the end point lies, in three columns and two
// halves around the world origin, then shifts the pair at random.
std::vector<glm::vec2> IslandFlyFillerCtr::GetCtrPoints(const glm::vec2& endPos) const {
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    const float scale = ScreenAdapter::CanvasScale;
    const float ox = RandomUtil::RandomDraw(-1.0f, 1.0f) * ani.CtrXBias * scale;
    const float oy = RandomUtil::RandomDraw(-1.0f, 1.0f) * ani.CtrYBias * scale;
    const float t = ScreenAdapter::Instance().ScreenWidth / 3.0f * scale;
    const bool top = endPos.y > 0.0f;
    // The middle column is one third of the screen wide and centred on x = 0. With t = 3.6 it runs
    // from -1.8 to 1.8, both ends included, so x = 2 falls in the right column.
    const int column = endPos.x < -t / 2.0f ? 0 : endPos.x > t / 2.0f ? 2 : 1;
    // The row order must match the index below: bottom first, then top, each from left to right.
    // An end point at exactly y = 0 takes the bottom row.
    const engine::Ref<engine::Transform>* const pairs[2][3][2] = {
        {{&LBctr1, &LBctr2}, {&MBctr1, &MBctr2}, {&RBctr1, &RBctr2}},
        {{&LTctr1, &LTctr2}, {&MTctr1, &MTctr2}, {&RTctr1, &RTctr2}}};
    const auto& pair = pairs[top ? 1 : 0][column];
    // Both points get the same offset, which moves the curve's middle but keeps the distance
    // between them.
    const glm::vec2 offset(ox, oy);
    return {XY(pair[0]->Get()) + offset, XY(pair[1]->Get()) + offset};
}

// This acts on the FlyFiller class and leaves the waiting launch timers alone; those are cancelled
// in OnDestroy.
void IslandFlyFillerCtr::Dispose() {
    FlyFiller::Dispose();
}

void IslandFlyFillerCtr::OnDestroy() {
    // The timer manager can be gone before this component, and then there is nothing left to
    // cancel.
    if (TimerManager::HasInstance())
        for (const int32_t id : pending_) TimerManager::Instance()->CancelTrigger(id);
    pending_.clear();
}

void IslandFlyFillerCtr::RegisterType() {
    using C = IslandFlyFillerCtr;
    // Each string is the name a field is registered under, so renaming a member must not change
    // its string. The material list has its own reader because it is a list and not a single
    // reference.
    engine::TypeRegistry::Register<C>("IslandFlyFillerCtr")
        .Reference("m_StartPos", &C::m_StartPos)
        .Custom("m_FillerMats",
                [](C& c, const nlohmann::json& j, const engine::PrefabContext&) {
                    return engine::ReadMaterialListJson(j, c.m_FillerMats);
                })
        .Reference("LTctr1", &C::LTctr1)
        .Reference("LTctr2", &C::LTctr2)
        .Reference("MTctr1", &C::MTctr1)
        .Reference("MTctr2", &C::MTctr2)
        .Reference("RTctr1", &C::RTctr1)
        .Reference("RTctr2", &C::RTctr2)
        .Reference("LBctr1", &C::LBctr1)
        .Reference("LBctr2", &C::LBctr2)
        .Reference("MBctr1", &C::MBctr1)
        .Reference("MBctr2", &C::MBctr2)
        .Reference("RBctr1", &C::RBctr1)
        .Reference("RBctr2", &C::RBctr2)
        .Reference("Finish", &C::Finish);
}

} // namespace game
