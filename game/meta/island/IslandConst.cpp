/*
 * Forwards island timings, camera sizes and easing curves from the animation configuration held by
 * IslandMgr, and builds one asset path. Nothing is cached here, so a call reads whatever
 * configuration the manager holds at that moment.
 */
#include "game/meta/island/IslandConst.h"

#include "engine/text/Format.h"
#include "game/meta/island/IslandMgr.h"

namespace game {
namespace {

const IslandAniSO& Ani() {
    return IslandMgr::Instance().IslandAniConfig();
}

} // namespace

// Step 3 gives "NailMan/NailManStep3"; the number is not checked against the configured steps.
std::string IslandConst::GetNailManPath(int32_t InStep) {
    return engine::Format("NailMan/NailManStep{0}", InStep);
}

float IslandConst::CompleteSwichToNextDelay() { return Ani().CompleteSwichToNextDelay; }
float IslandConst::SmallIslandCameraSize() { return Ani().SmallIslandCameraSize; }
float IslandConst::BigIslandCameraSize() { return Ani().BigIslandCameraSize; }
float IslandConst::ChangeBigIslandSizeAniTime() { return Ani().ChangeBigIslandSizeAniTime; }
// The curve is returned by reference, not copied, so it must not be kept longer than the
// configuration it belongs to.
const engine::AnimationCurve& IslandConst::ChangeBigIslandSizeAniEase() { return Ani().ChangeBigIslandSizeAniEase; }
float IslandConst::ChangeSmallIslandSizeAniTime() { return Ani().ChangeSmallIslandSizeAniTime; }
const engine::AnimationCurve& IslandConst::ChangeSmallIslandSizeAniEase() {
    return Ani().ChangeSmallIslandSizeAniEase;
}
float IslandConst::SwitchIslandDelay() { return Ani().SwitchIslandDelay; }
float IslandConst::TransSceneMoveTime() { return Ani().TransSceneMoveTime; }
const engine::AnimationCurve& IslandConst::TransSceneMoveEase() { return Ani().TransSceneMoveEase; }

} // namespace game
