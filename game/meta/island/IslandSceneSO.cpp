/*
 * Builds an IslandSceneSO from JSON text and answers lookups in its step list. Reading stops at
 * the first value that does not fit, so the caller gets either a whole object or nothing plus one
 * reason. Steps keep the order of the text until SortSteps runs, and GetFirstStep and GetNextStep
 * go purely by position, so sort first where the order values should decide. The lookups return
 * pointers into the step vector, so sorting or changing the vector afterwards invalidates what
 * they refer to.
 */
#include "game/meta/island/IslandSceneSO.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game {
namespace {

// A present field of the wrong kind fails the whole asset; a missing one keeps its default.
template <class T>
bool ReadField(const nlohmann::json& json, const char* name, T& out, std::string& error) {
    const auto it = json.find(name);
    // An explicit null counts as missing, so it also leaves the default in place.
    if (it == json.end() || it->is_null()) return true;
    try {
        // The conversion throws on a wrong kind, such as text for a number, but a fraction read
        // into an integer is cut: 2.7 becomes 2.
        out = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = std::string(name) + " has the wrong form";
        return false;
    }
}

// The curve parser reports failure through an empty result and its own message, which is put
// behind the field name here. The curve in `out` is replaced only on success.
bool ReadCurve(const nlohmann::json& json, const char* name, engine::AnimationCurve& out, std::string& error) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return true;
    std::string curveError;
    auto curve = engine::AnimationCurve::FromJson(*it, curveError);
    if (!curve) {
        error = std::string(name) + ": " + curveError;
        return false;
    }
    out = std::move(*curve);
    return true;
}

bool ReadStep(const nlohmann::json& json, IslandStepConfig& step, std::string& error) {
    if (!json.is_object()) {
        error = "a step is not an object";
        return false;
    }
    // The chain stops at the first failure, so `error` names that field and is not overwritten by
    // later ones.
    return ReadField(json, "stepName", step.stepName, error) &&
           ReadCurve(json, "buildProgressCurve", step.buildProgressCurve, error) &&
           ReadField(json, "path", step.path, error) && ReadField(json, "stepId", step.stepId, error) &&
           ReadField(json, "order", step.order, error) &&
           ReadField(json, "buildAniWaitingTime", step.buildAniWaitingTime, error) &&
           ReadField(json, "needCommonFinishEff", step.needCommonFinishEff, error) &&
           ReadField(json, "isSmallHit", step.isSmallHit, error) &&
           ReadField(json, "needSoundAniIndex", step.needSoundAniIndex, error);
}

} // namespace

std::optional<IslandSceneSO> IslandSceneSO::FromJson(std::string_view text, std::string& error) {
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so one check covers both cases.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the asset is not a JSON object";
        return std::nullopt;
    }
    IslandSceneSO so;
    if (!ReadField(json, "sceneID", so.sceneID, error) || !ReadField(json, "sceneName", so.sceneName, error) ||
        !ReadField(json, "canBuild", so.canBuild, error) || !ReadField(json, "isNight", so.isNight, error) ||
        !ReadField(json, "intensityPostProcess", so.intensityPostProcess, error))
        return std::nullopt;
    // A missing or null list is accepted and gives a scene without steps.
    if (const auto steps = json.find("sceneStepList"); steps != json.end() && !steps->is_null()) {
        if (!steps->is_array()) {
            error = "sceneStepList is not a list";
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *steps) {
            IslandStepConfig step;
            if (!ReadStep(entry, step, error)) return std::nullopt;
            so.sceneStepList.push_back(std::move(step));
        }
    }
    return so;
}

void IslandSceneSO::SortSteps() {
    std::stable_sort(sceneStepList.begin(), sceneStepList.end(),
                     [](const IslandStepConfig& a, const IslandStepConfig& b) { return a.order < b.order; });
}

const IslandStepConfig* IslandSceneSO::GetFirstStep() const {
    return sceneStepList.empty() ? nullptr : &sceneStepList.front();
}

const IslandStepConfig* IslandSceneSO::GetNextStep(const std::vector<int32_t>& completeStepList) const {
    // The order of completeStepList does not matter: with steps 1, 2, 3 and {3, 1} complete, the
    // answer is step 2.
    for (const IslandStepConfig& step : sceneStepList)
        if (std::find(completeStepList.begin(), completeStepList.end(), step.stepId) == completeStepList.end())
            return &step;
    return nullptr;
}

const IslandStepConfig* IslandSceneSO::GetIslandStepConfig(int32_t stepId) const {
    for (const IslandStepConfig& step : sceneStepList)
        if (step.stepId == stepId) return &step;
    return nullptr;
}

} // namespace game
