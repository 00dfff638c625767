/*
 * Converts views to their names and back through one table, where a name's position is the view's
 * numeric value.
 */
#include "game/shell/ui/UIView.h"

#include <array>

namespace game {
namespace {

// Must keep the enumeration's order: GamePanel is 7 and so stands at index 7. A new view needs its
// name at the matching index and a larger array size.
constexpr std::array<std::string_view, 22> kNames = {
    "None",         "HomePage",  "SettingPop",    "LanguagePop",     "FeedbackPop",   "PrivacyPolicyPop",
    "UserRightsPop", "GamePanel", "WinPop",        "GoldBoxPop",      "SpecialRecommondPop",
    "SpecialExitPop", "ThemePage", "ThemePop",     "FreeCoinPop",     "NotificationPop",
    "RateEvaluatePop", "RateThanksPop", "DownloadPop", "RemoveAdPop", "ShopPage",      "ShopRewardPop"};

} // namespace

std::string UIViewUtil::Name(UIView view) {
    const auto i = static_cast<int32_t>(view);
    // Checked before indexing; 22 gives "22" and -1 gives "-1".
    if (i < 0 || i >= static_cast<int32_t>(kNames.size())) return std::to_string(i);
    return std::string(kNames[static_cast<size_t>(i)]);
}

std::optional<UIView> UIViewUtil::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<UIView>(i);
    return std::nullopt;
}

} // namespace game
