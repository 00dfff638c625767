/*
 * Turns the consent flags into JSON text and back, falling back to the member defaults for
 * whatever cannot be used.
 */
#include "game/framework/device/PrivacyPolicyData.h"

#include <nlohmann/json.hpp>

namespace game {

std::string PrivacyPolicyData::ToJson() const {
    nlohmann::ordered_json j;
    j["AgreePP"] = AgreePP;
    j["AgreeCD"] = AgreeCD;
    return j.dump();
}

std::optional<PrivacyPolicyData> PrivacyPolicyData::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    PrivacyPolicyData data;
    const auto pp = j.find("AgreePP");
    const auto cd = j.find("AgreeCD");
    // A member that is absent or not a boolean keeps its default, so "{}" gives AgreePP false and
    // AgreeCD true.
    if (pp != j.end() && pp->is_boolean()) data.AgreePP = pp->get<bool>();
    if (cd != j.end() && cd->is_boolean()) data.AgreeCD = cd->get<bool>();
    return data;
}

} // namespace game
