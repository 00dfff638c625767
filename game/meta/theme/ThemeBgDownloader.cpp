/*
 * Builds the bundle addresses of theme pictures and starts background downloads through the
 * download manager. Presence, progress and download calls all go through the same address
 * function, so they agree on which bundle a theme means. The downloads ahead of need ask the theme
 * manager which themes matter, then skip those already present or on their way.
 */
#include "game/meta/theme/ThemeBgDownloader.h"

#include "engine/text/Format.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/ui/DownloadUIData.h"
#include "game/shell/ui/UIManager.h"

namespace game {

std::string ThemeBgDownloader::GetGameBgAddress(int32_t InId) {
    return engine::Format("listthemebg/bg_{0}", InId);
}

std::string ThemeBgDownloader::GetGameBgThumbAddress(int32_t InId) {
    return engine::Format("listthemebgthumb/pre_{0}", InId);
}

bool ThemeBgDownloader::CheckHasDownloadThemeBg(int32_t InId) {
    return ABDownloadMgr::CheckABExist(GetGameBgAddress(InId), true);
}

bool ThemeBgDownloader::IsDownloadingThemeBg(int32_t InId) {
    return ABDownloadMgr::CheckIsDownloading(GetGameBgAddress(InId));
}

void ThemeBgDownloader::DownloadTheme(int32_t InId) {
    ABDownloadMgr::DownloadRemoteAssetAsync(GetGameBgAddress(InId));
}

void ThemeBgDownloader::DownloadWindowPop(int32_t InId, std::function<void()> InSuccess) {
    // The callback is moved into the popup's data, which owns it from here on.
    UIManager::Instance()->Open(UIView::DownloadPop, UIView::None,
                                DownloadUIData(GetGameBgAddress(InId), std::move(InSuccess), true), true);
}

void ThemeBgDownloader::TryDownloadMoreTheme() {
    DownloadNextTheme();
    // The comparison is strict: at 10 played levels only the next level theme is fetched, at 11
    // the coin themes are too.
    if (ThemeMgr::PlayedLevelCount() > DOWNLOAD_LEVEL_OF_COIN_THEME) DownloadAllThemeObtainedByGold();
}

void ThemeBgDownloader::DownloadNextTheme() {
    int32_t lastLevel = 0, nextLevel = 0, itemId = 0;
    std::string address;
    // Only the id is used here; the levels and address are filled because the call returns them
    // together.
    if (!ThemeMgr::Instance().GetNextThemeRewardInfo(lastLevel, nextLevel, itemId, address)) return;
    if (CheckHasDownloadThemeBg(itemId) || IsDownloadingThemeBg(itemId)) return;
    DownloadTheme(itemId);
}

void ThemeBgDownloader::DownloadAllThemeObtainedByGold() {
    for (const int32_t id : ThemeMgr::Instance().GetAllThemeIdObtainedByGold())
        if (!CheckHasDownloadThemeBg(id) && !IsDownloadingThemeBg(id)) DownloadTheme(id);
}

} // namespace game
