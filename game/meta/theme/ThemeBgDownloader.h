// The bundles of every theme: the two-layer level background and the thumbnails, their addresses,
// whether the background is on the device, and the downloads ahead of need (the next theme a
// player can reach by playing, and every gold-coin theme once past the early levels).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class ThemeBgDownloader {
public:
    static constexpr int32_t DOWNLOAD_LEVEL_OF_COIN_THEME = 10;
    static constexpr const char* GameBgLayer1 = "game_bg_1.png";
    static constexpr const char* GameBgLayer2 = "game_bg_2.png";
    static constexpr const char* GameBgThumb = "game_bg_thumb.png";
    static constexpr const char* GameBgThumbSmall = "game_bg_thumb_small.png";

    static std::string GetGameBgAddress(int32_t InId);
    static std::string GetGameBgThumbAddress(int32_t InId);
    // Compatible versions count as present.
    static bool CheckHasDownloadThemeBg(int32_t InId);
    static bool IsDownloadingThemeBg(int32_t InId);
    static void DownloadTheme(int32_t InId);
    // The download popup for the theme's background; the action runs when it closes after a success.
    static void DownloadWindowPop(int32_t InId, std::function<void()> InSuccess);

    static void TryDownloadMoreTheme();
    static void DownloadNextTheme();
    static void DownloadAllThemeObtainedByGold();
};

} // namespace game
