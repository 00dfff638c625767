/*
 * Stores the attribution id and conversion data, and asks for a registration when an answer brings
 * something new. OnAfCallBack drives it: it saves the id first, so the id is in the store before
 * the registration check runs.
 */
#include "game/services/backend/AfConversionMgr.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/backend/RegistHelper.h"

namespace game {

const std::string& AfConversionMgr::ConversionContent() {
    // The store is read only while the cached text is empty.
    if (conversionContent.empty()) conversionContent = engine::PlayerPrefs::GetString(KEY_CONVERSION, "");
    return conversionContent;
}

void AfConversionMgr::SetConversionContent(const std::string& value) {
    conversionContent = value;
    engine::PlayerPrefs::SetString(KEY_CONVERSION, value);
    engine::PlayerPrefs::Save();
}

std::string AfConversionMgr::GetAppsflyerUID() const {
    return engine::PlayerPrefs::GetString(KEY_AFUID, "");
}

void AfConversionMgr::SaveAppsflyerUID(const std::string& value) {
    if (value.empty() || value == GetAppsflyerUID()) return;
    engine::PlayerPrefs::SetString(KEY_AFUID, value);
    engine::PlayerPrefs::Save();
}

void AfConversionMgr::OnAfCallBack(bool success, const std::string& afID, const std::string& conversionData) {
    SaveAppsflyerUID(afID);
    if (success) {
        // Empty data is stored as the word "empty"; as "" it would equal the nothing-stored
        // default and never register.
        const std::string c = conversionData.empty() ? "empty" : conversionData;
        if (c == ConversionContent()) return;
        SetConversionContent(c);
    } else {
        engine::Log::Error("AppsFlyer onConversionDataFail " + conversionData);
        // The stored flag outlives the run, so later failures stop here.
        if (engine::PlayerPrefs::HasKey(KEY_ERROR_REGISTED)) return;
        engine::PlayerPrefs::SetInt(KEY_ERROR_REGISTED, 1);
        engine::PlayerPrefs::Save();
    }
    RegistHelper::CheckToRegister(RegisterReason::AppsFlyerConversion);
}

} // namespace game
