/*
 * Turns the JSON text of an asset into an IslandAniSO by walking a table that pairs each key with
 * a pointer to member. FromJson starts from an object holding the defaults and overwrites the
 * fields whose key is present. The first bad field drops the whole object, so a caller gets a full
 * set of values or none.
 */
#include "game/meta/island/IslandAniSO.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// One field of the asset: its name and where it lives, a float or a curve.
struct AniField {
    const char* name;
    // An entry sets either number or curve and leaves the other null; FromJson tests number first
    // and takes an entry without it as a curve.
    float IslandAniSO::* number = nullptr;
    engine::AnimationCurve IslandAniSO::* curve = nullptr;
};

// The key is the member's own name: ISLAND_ANI_FLOAT(FlyTime) gives "FlyTime" with
// &IslandAniSO::FlyTime. Renaming a member therefore renames the key the asset has to use.
#define ISLAND_ANI_FLOAT(f) AniField{#f, &IslandAniSO::f, nullptr}
#define ISLAND_ANI_CURVE(f) AniField{#f, nullptr, &IslandAniSO::f}

// A new tunable needs an entry here as well as a member, or the asset's value for it is ignored.
const AniField kFields[] = {
    ISLAND_ANI_FLOAT(CompleteSwichToNextDelay),  ISLAND_ANI_FLOAT(SmallIslandCameraSize),
    ISLAND_ANI_FLOAT(BigIslandCameraSize),       ISLAND_ANI_FLOAT(ChangeBigIslandSizeAniTime),
    ISLAND_ANI_CURVE(ChangeBigIslandSizeAniEase), ISLAND_ANI_FLOAT(ChangeSmallIslandSizeAniTime),
    ISLAND_ANI_CURVE(ChangeSmallIslandSizeAniEase), ISLAND_ANI_FLOAT(SwitchIslandDelay),
    ISLAND_ANI_FLOAT(IslandFinishFXTime),        ISLAND_ANI_FLOAT(IslandUnlockFXTime),
    ISLAND_ANI_FLOAT(TransSceneMoveTime),        ISLAND_ANI_FLOAT(IslandUnlockColorTime),
    ISLAND_ANI_CURVE(IslandUnlockColorCurve),    ISLAND_ANI_CURVE(TransSceneMoveEase),
    ISLAND_ANI_CURVE(RotateXCurve),              ISLAND_ANI_FLOAT(RotateCircleXCount),
    ISLAND_ANI_CURVE(RotateYCurve),              ISLAND_ANI_FLOAT(RotateCircleYCount),
    ISLAND_ANI_CURVE(RotateZCurve),              ISLAND_ANI_FLOAT(RotateCircleZCount),
    ISLAND_ANI_CURVE(ResizeCurve),               ISLAND_ANI_FLOAT(StartSize),
    ISLAND_ANI_FLOAT(EndSize),                   ISLAND_ANI_FLOAT(LittleHitLargeSize),
    ISLAND_ANI_FLOAT(LittleHitSmallSize),        ISLAND_ANI_FLOAT(BigHitLargeSize),
    ISLAND_ANI_FLOAT(BigHitSmallSize),           ISLAND_ANI_FLOAT(HitSizeThreshold),
    ISLAND_ANI_FLOAT(HitDelayTime),              ISLAND_ANI_FLOAT(HitLargeTime),
    ISLAND_ANI_FLOAT(HitSmallTime),              ISLAND_ANI_FLOAT(HitRestoreTime),
    ISLAND_ANI_CURVE(FlySpeedCurve),             ISLAND_ANI_FLOAT(FlyTime),
    ISLAND_ANI_FLOAT(FlyIntervalTime),           ISLAND_ANI_FLOAT(StartRandomBiasWidth),
    ISLAND_ANI_FLOAT(StartRandomBiasHeight),     ISLAND_ANI_FLOAT(CtrXBias),
    ISLAND_ANI_FLOAT(CtrYBias),                  ISLAND_ANI_FLOAT(EndRandomBiasWidth),
    ISLAND_ANI_FLOAT(EndRandomBiasHeight),       ISLAND_ANI_FLOAT(UnlockSwitchTime),
    ISLAND_ANI_FLOAT(UnlockCameraSmallSize),     ISLAND_ANI_FLOAT(UnlockCameraLargeSize),
    ISLAND_ANI_FLOAT(UnlockSmallTime0),          ISLAND_ANI_FLOAT(UnlockLargeTime),
    ISLAND_ANI_FLOAT(UnlockSmallTime),
};

#undef ISLAND_ANI_FLOAT
#undef ISLAND_ANI_CURVE

} // namespace

std::optional<IslandAniSO> IslandAniSO::FromJson(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below just as an array or a bare number does.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the asset is not a JSON object";
        return std::nullopt;
    }
    IslandAniSO so;
    for (const AniField& field : kFields) {
        const auto it = json.find(field.name);
        if (it == json.end()) continue;
        if (field.number != nullptr) {
            // Integers pass as well as fractions, so 2 and 2.0 both load, while null or a quoted
            // number is refused.
            if (!it->is_number()) {
                error = std::string(field.name) + " is not a number";
                return std::nullopt;
            }
            // Member access binds tighter than .*, so this reads as so.*(field.number).
            so.*field.number = it->get<float>();
        } else {
            std::string curveError;
            auto curve = engine::AnimationCurve::FromJson(*it, curveError);
            if (!curve) {
                error = std::string(field.name) + ": " + curveError;
                return std::nullopt;
            }
            so.*field.curve = std::move(*curve);
        }
    }
    return so;
}

} // namespace game
