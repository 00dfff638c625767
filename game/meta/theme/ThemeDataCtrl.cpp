/*
 * Keeps the player's theme record in an optional that is either read from saved text or built
 * around the default theme. The methods that change it first make sure a record exists and raise
 * IsNeedSave when they write to it, while the const ones read it without creating anything.
 * Loading, obtaining and using a theme share one linear ownership search.
 */
#include "game/meta/theme/ThemeDataCtrl.h"

#include <algorithm>
#include <cctype>

#include "game/framework/log/LogUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeConfigMgr.h"

namespace game {
namespace {

// True for empty text as well. The unsigned char parameter keeps bytes above 127 from reaching
// isspace as negative values, which would be undefined behaviour.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::string ThemeDataCtrl::SaveContentKey() const {
    return SaveKeys::THEME_MODEL_DATA_KEY;
}

void ThemeDataCtrl::LoadProfile(std::string_view InRecordContent) {
    IsNeedSave = false;
    saveData.reset();
    // Text of two characters or fewer, such as "{}", cannot hold a record; saveData stays empty
    // and GetDefaultSaveData can fill it later.
    if (IsBlank(InRecordContent) || InRecordContent.size() <= 2) return;
    saveData = JsonUtil::DeserializeObject<ThemeSaveData>(InRecordContent);
    // Every player owns the default theme: a record without it would leave no theme to fall back to.
    const int32_t defaultId = ThemeConfigMgr::DefaultBgId;
    if (saveData && !CheckBgObtained(defaultId)) {
        LogUtil::LogErrorFormat("ThemeData does not own the default theme {0}: it is given back", LogModule::Theme,
                                defaultId);
        // Obtained ids [30026] become [30025, 30026]; usingBgId is left as it was read.
        saveData->obtainedBgId.insert(saveData->obtainedBgId.begin(), defaultId);
        IsNeedSave = true;
    }
}

std::string ThemeDataCtrl::GetSaveProfile() {
    if (!saveData) return {};
    std::string text = JsonUtil::SerializeObject(*saveData);
    if (text.empty()) LogUtil::LogError("Error in ThemeCtrl SaveProfile : the record does not write", LogModule::Theme);
    return text;
}

void ThemeDataCtrl::GetDefaultSaveData() {
    const int32_t defaultId = ThemeConfigMgr::DefaultBgId;
    if (!saveData) {
        saveData = ThemeSaveData{{defaultId}, defaultId};
        IsNeedSave = true;
    }
}

bool ThemeDataCtrl::ObtainTheme(int32_t InId) {
    GetDefaultSaveData();
    if (CheckBgObtained(InId)) return false;
    saveData->obtainedBgId.push_back(InId);
    IsNeedSave = true;
    return true;
}

bool ThemeDataCtrl::UseTheme(int32_t InId) {
    GetDefaultSaveData();
    // Choosing the theme already in use also returns false, so it asks for no save.
    if (!CheckBgObtained(InId) || saveData->usingBgId == InId || !ThemeBgDownloader::CheckHasDownloadThemeBg(InId))
        return false;
    saveData->usingBgId = InId;
    IsNeedSave = true;
    return true;
}

// Writes InId with neither an ownership nor a download check, so the caller has to pass a theme
// known to be present.
void ThemeDataCtrl::UseDefaultBg(int32_t InId) {
    GetDefaultSaveData();
    saveData->usingBgId = InId;
    IsNeedSave = true;
}

bool ThemeDataCtrl::CheckBgObtained(int32_t InId) const {
    if (!saveData) return false;
    const std::vector<int32_t>& ids = saveData->obtainedBgId;
    return std::find(ids.begin(), ids.end(), InId) != ids.end();
}

int32_t ThemeDataCtrl::GetUsingBgId() const {
    return saveData ? saveData->usingBgId : ThemeConfigMgr::DefaultBgId;
}

} // namespace game
