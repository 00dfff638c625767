// The identifier of every screen and popup of the game. Its names are also the names of the UI
// configuration's entries and of the screen templates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class UIView : int32_t {
    None = 0,
    HomePage = 1,
    SettingPop = 2,
    LanguagePop = 3,
    FeedbackPop = 4,
    PrivacyPolicyPop = 5,
    UserRightsPop = 6,
    GamePanel = 7,
    WinPop = 8,
    GoldBoxPop = 9,
    SpecialRecommondPop = 10,
    SpecialExitPop = 11,
    ThemePage = 12,
    ThemePop = 13,
    FreeCoinPop = 14,
    NotificationPop = 15,
    RateEvaluatePop = 16,
    RateThanksPop = 17,
    DownloadPop = 18,
    RemoveAdPop = 19,
    ShopPage = 20,
    ShopRewardPop = 21,
};

class UIViewUtil {
public:
    // The enumerator's name; the decimal value for one outside the enumeration.
    static std::string Name(UIView view);
    // The view of exactly that name (case-sensitive); none for any other text.
    static std::optional<UIView> FromName(std::string_view name);
};

} // namespace game
