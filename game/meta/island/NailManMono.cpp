/*
 * Runs the mascot's animation as one coroutine that plays a state, waits for its length and goes
 * on to the next. Entering, greeting and tapping all go through StartLoop, which stops the running
 * loop before starting another, so two loops do not compete for the animator. PlayAniGetTime
 * records the state in curAniState, which decides whether a tap counts, while curDoingAniList
 * carries the last cycle's motions into the next pick, even across a restart.
 */
#include "game/meta/island/NailManMono.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialJson.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/WaitCache.h"

namespace game {

const std::vector<NailManAni> NailManMono::AllRandomMotions = {NailManAni::NailManCircle, NailManAni::NailManClap,
                                                               NailManAni::NailManLook, NailManAni::NailManScratch,
                                                               NailManAni::NailManWrench};
const std::vector<NailManAni> NailManMono::ClickRandomMotions = {NailManAni::NailManCircle, NailManAni::NailManLook,
                                                                 NailManAni::NailManHi};

std::string NailManAniName(NailManAni InAni) {
    static const char* const names[] = {"None",          "NailManCircle", "NailManClap",  "NailManHi",
                                        "NailManIdle",   "NailManIdle2",  "NailManJump",  "NailManLook",
                                        "NailManScratch", "NailManSnap",  "NailManWalk",  "NailManWrench"};
    // The table is indexed by the enum's value, so its order must follow the enum. A value outside
    // it gives its number as text: 12 gives "12", and a negative one turns into a huge index and
    // also lands there.
    const auto i = static_cast<size_t>(InAni);
    return i < std::size(names) ? names[i] : std::to_string(static_cast<int32_t>(InAni));
}

void NailManMono::OnEnter() {
    // None means no opening motion: the loop goes straight to the first idle.
    StartLoop(NailManAni::None);
}

void NailManMono::OnHi() {
    StartLoop(NailManAni::NailManHi);
}

void NailManMono::OnClick() {
    if (!IsIdle()) return;
    StartLoop(GetRandomClickAni());
}

void NailManMono::SetShadow(bool InOnIce) {
    const std::shared_ptr<engine::Material>& material = InOnIce ? m_IceMat : m_Mat;
    for (engine::MeshRenderer* part : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Without a material the part keeps the one it wears, but its shadow mode still changes.
        if (material) part->SetSharedMaterial(material);
        part->SetShadowCastingMode(InOnIce ? engine::ShadowCastingMode::Off : engine::ShadowCastingMode::On);
    }
}

void NailManMono::StopAni() {
    if (loop_ != 0) StopCoroutine(loop_);
    loop_ = 0;
}

void NailManMono::DoAppearAni() {
    if (m_AppearAni) m_AppearAni->Play();
}

float NailManMono::PlayAniGetTime(NailManAni InAni) {
    const std::string name = NailManAniName(InAni);
    engine::Animator* a = animator.Get();
    if (a == nullptr || !a->HasState(0, name)) {
        LogUtil::LogErrorFormat("nailman ani has no state {0}", LogModule::Island, name);
        return 0.0f;
    }
    // Set only once the state is known to exist, so a failed call leaves the previous state on
    // record.
    curAniState = InAni;
    a->Play(name, 0);
    // A zero-length update makes the animator take up the new state without advancing time, so the
    // length read next belongs to it and not to the state before.
    a->Update(0.0f);
    return a->GetCurrentAnimatorStateInfo(0).length;
}

NailManAni NailManMono::GetRandomClickAni() {
    return ClickRandomMotions[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int32_t>(ClickRandomMotions.size())))];
}

void NailManMono::StartLoop(NailManAni InFirst) {
    StopAni();
    loop_ = StartCoroutine(AniLoop(InFirst));
}

engine::Routine NailManMono::AniLoop(NailManAni InFirst) {
    if (InFirst != NailManAni::None) co_await WaitCache::ForSeconds(PlayAniGetTime(InFirst));
    while (true) {
        // The upper bound is exclusive, so this is 2 or 3.
        const int32_t count = engine::Random::Shared().Range(2, 4);
        // The list still holds the previous cycle here, which is what bars its motions. Of the
        // five motions at most three are barred, so at least two remain; after a cycle of three, a
        // count of 3 gives just 2.
        const std::vector<NailManAni> picks =
            PickSeveralAni(AllRandomMotions, count, curDoingAniList, engine::Random::Shared());
        curDoingAniList = {NailManAni::NailManIdle, NailManAni::NailManIdle2};
        curDoingAniList.insert(curDoingAniList.end(), picks.begin(), picks.end());
        // The loop below is suspended between motions, so it walks its own copy and not the public
        // member.
        const std::vector<NailManAni> cycle = curDoingAniList;
        for (const NailManAni ani : cycle) {
            const float seconds = PlayAniGetTime(ani);
            if (seconds <= MIN_ANI_TIME_F) {
                LogUtil::LogErrorFormat("error in nail man ani time, ani: {0}", LogModule::Island, NailManAniName(ani));
                loop_ = 0;
                co_return;
            }
            co_await WaitCache::ForSeconds(seconds);
        }
    }
}

namespace {

template <std::shared_ptr<engine::Material> NailManMono::*Field>
bool ReadMaterial(NailManMono& InMono, const nlohmann::json& InJson, const engine::PrefabContext&) {
    std::shared_ptr<engine::Material> material = engine::ReadMaterialJson(InJson);
    // A failed read leaves the field as it was and reports false to the registry.
    if (!material) return false;
    InMono.*Field = std::move(material);
    return true;
}

} // namespace

void NailManMono::RegisterType() {
    engine::TypeRegistry::Register<NailManMono>("NailManMono")
        .Reference("animator", &NailManMono::animator)
        .Reference("m_AppearAni", &NailManMono::m_AppearAni)
        .Custom("m_Mat", &ReadMaterial<&NailManMono::m_Mat>)
        .Custom("m_IceMat", &ReadMaterial<&NailManMono::m_IceMat>);
}

} // namespace game
