// The island mascot: it idles in an endless loop broken by two or three random motions, never
// the same motion in two cycles running, greets when the player's island comes into view, and
// answers a tap with a motion while it idles. Its body is rigid parts: the materials it wears go on
// every part's renderer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"

namespace game {

// Each name is also the name of a state of the mascot's animator.
enum class NailManAni : int32_t {
    None = 0,
    NailManCircle = 1,
    NailManClap = 2,
    NailManHi = 3,
    NailManIdle = 4,
    NailManIdle2 = 5,
    NailManJump = 6,
    NailManLook = 7,
    NailManScratch = 8,
    NailManSnap = 9,
    NailManWalk = 10,
    NailManWrench = 11,
};
std::string NailManAniName(NailManAni InAni);

class NailManMono : public engine::Behaviour {
public:
    static const std::vector<NailManAni> AllRandomMotions;
    static const std::vector<NailManAni> ClickRandomMotions;
    // A state shorter than this is taken as broken: the loop would spin.
    static constexpr float MIN_ANI_TIME_F = 0.01f;

    // Idle while nothing has played yet or the first idle plays (not the second).
    bool IsIdle() const { return curAniState == NailManAni::None || curAniState == NailManAni::NailManIdle; }
    void OnEnter();
    void OnHi();
    // A random tap motion, only while idle.
    void OnClick();
    void StopAni();
    void DoAppearAni();
    // On ice: the ice material and no shadow; otherwise the normal material, casting its shadow.
    void SetShadow(bool InOnIce);

    // Plays the state on layer 0 and gives its length; 0 (with an error line) when there is none.
    float PlayAniGetTime(NailManAni InAni);
    NailManAni GetRandomClickAni();
    // Up to count entries of the source in a random order, leaving out what the exclude list holds.
    template <class T>
    static std::vector<T> PickSeveralAni(const std::vector<T>& InSource, int32_t InCount, const std::vector<T>& InExclude,
                                         engine::Random& InRandom);

    const char* TypeName() const override { return "NailManMono"; }
    static void RegisterType();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animation> m_AppearAni;
    std::shared_ptr<engine::Material> m_Mat;
    std::shared_ptr<engine::Material> m_IceMat;
    NailManAni curAniState = NailManAni::None;
    std::vector<NailManAni> curDoingAniList;

private:
    void StartLoop(NailManAni InFirst);
    engine::Routine AniLoop(NailManAni InFirst);

    engine::RoutineId loop_ = 0;
};

template <class T>
std::vector<T> NailManMono::PickSeveralAni(const std::vector<T>& InSource, int32_t InCount,
                                           const std::vector<T>& InExclude, engine::Random& InRandom) {
    std::vector<T> pool;
    for (const T& item : InSource)
        if (std::find(InExclude.begin(), InExclude.end(), item) == InExclude.end()) pool.push_back(item);
    for (int32_t k = static_cast<int32_t>(pool.size()) - 1; k >= 1; --k)
        std::swap(pool[static_cast<size_t>(k)], pool[static_cast<size_t>(InRandom.Range(0, k + 1))]);
    if (InCount >= 0 && static_cast<size_t>(InCount) < pool.size()) pool.resize(static_cast<size_t>(InCount));
    return pool;
}

} // namespace game
