// The consent record: privacy policy agreed, data collection agreed; stored as JSON with the
// members "AgreePP" and "AgreeCD" in that order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class PrivacyPolicyData {
public:
    bool AgreePP = false;
    bool AgreeCD = true;

    std::string ToJson() const;
    // Empty for an empty or unreadable text.
    static std::optional<PrivacyPolicyData> FromJson(std::string_view text);
};

} // namespace game
