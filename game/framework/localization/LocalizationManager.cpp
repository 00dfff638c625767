/*
 * Holds the current language and turns keys into texts. The key file and each language file are
 * lists matched by position, from which FillTexts builds one dictionary for English and one for
 * the current language; GetText falls back from the second to the first. Binders call SetText,
 * which passes the finished text back to them. ChangeLocalization loads and stores the new
 * language before it tells the registered handles and then raises the event, so listeners find the
 * new texts in place. The text source must be installed before the first load.
 */
#include "game/framework/localization/LocalizationManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/ILocalizationHandle.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/localization/LocalizationFormat.h"
#include "game/framework/localization/LocalizationTextList.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/util/JsonUtil.h"

namespace game {

namespace {

constexpr LogModule kTag = LogModule::LocalizationModule;

} // namespace

// Kept outside the manager object, so the source is shared by its instances and can be reset on
// its own.
struct LocalizationManager::State {
    LocalizationTextSource textSource;
};

void LocalizationManager::SetTextSource(LocalizationTextSource source) {
    engine::Seam<State>::Get().textSource = std::move(source);
}

void LocalizationManager::Initialize() {
    // Leaving None here is what lets SetText begin to put texts on binders.
    localization_ = CurrLocalizationType();
    // English is loaded whatever the language, because GetText falls back on it.
    LoadTextByLocalizationType(LocalizationType::en);
    if (localization_ != LocalizationType::en) LoadTextByLocalizationType(localization_);
}

// Only works out the language; it neither stores it nor changes localization_.
LocalizationType LocalizationManager::CurrLocalizationType() const {
    if (runLanguage_) return *runLanguage_;
    if (!PrefsUtil::HasKey(LOCALIZATION_TYPE_KEY_S)) return GetDefaultLocalizationType();
    const int32_t stored =
        PrefsUtil::GetInt(LOCALIZATION_TYPE_KEY_S, static_cast<int32_t>(LocalizationType::en));
    if (const std::optional<LocalizationType> type = LocalizationTypeUtil::FromValue(stored)) return *type;
    // A value no language has (a damaged or foreign record) must not become the language.
    const LocalizationType fallback = GetDefaultLocalizationType();
    LogUtil::LogWarningFormat("Stored language {0} is not a language, using {1}", kTag, stored,
                              std::string(LocalizationTypeUtil::Name(fallback)));
    return fallback;
}

LocalizationType LocalizationManager::GetDefaultLocalizationType() const {
    // A language set through SetSystemLanguage goes before the one read from the environment.
    return SystemLanguageUtil::ToLocalizationType(systemLanguage_ ? *systemLanguage_
                                                                  : SystemLanguageUtil::Current());
}

// Only records the wish, which CurrLocalizationType reads, so it must come before Initialize to
// decide the start language. An unknown code leaves an earlier choice in place.
bool LocalizationManager::SetRunLanguage(std::string_view code) {
    // The game's own names are tried first, then the code is read as a locale.
    if (const std::optional<LocalizationType> type = LocalizationTypeUtil::FromName(code)) {
        runLanguage_ = *type;
        return true;
    }
    const SystemLanguage language = SystemLanguageUtil::FromLocale(code);
    if (language == SystemLanguage::Unknown) {
        LogUtil::LogWarning("Unknown language code: " + std::string(code), kTag);
        return false;
    }
    runLanguage_ = SystemLanguageUtil::ToLocalizationType(language);
    return true;
}

std::string LocalizationManager::GetText(std::string_view key) const {
    const std::string k(key);
    // curLanDict is not cleared on a switch to English and still holds the previous language, so
    // it must not be asked then.
    if (localization_ != LocalizationType::en) {
        const auto it = curLanDict.find(k);
        // An empty translation counts as missing and gives way to the English text.
        if (it != curLanDict.end() && !it->second.empty()) return it->second;
    }
    if (const auto it = defaultEnDict.find(k); it != defaultEnDict.end()) return it->second;
    LogUtil::LogError("TextConfig Key is not exist: " + k, kTag);
    // Returning the key leaves something visible that points to the gap.
    return k;
}

void LocalizationManager::SetText(LocalizationBind* binder) const {
    if (binder == nullptr) return;
    // Before the texts are loaded (the launch cover comes first) a binder keeps its template's text.
    if (localization_ == LocalizationType::None) return;
    const std::string text = GetText(binder->LocalizationKey);
    if (text.empty()) {
        LogUtil::LogError("The Value Of Text Key " + binder->LocalizationKey + " Is Null Or Empty", kTag);
        // The element keeps the text it had.
        return;
    }
    if (!binder->IsNeedFormat) {
        binder->ShowText(text);
        return;
    }
    // A faulty result is logged but still shown: "{0} of {3}" with the values 1 and 2 gives "1 of
    // {3}".
    LocalizationFormat::Result filled = LocalizationFormat::Fill(text, binder->FormatValues);
    if (filled.faulty) {
        LogUtil::LogErrorFormat("The text of key {0} does not fit its {1} format values: {2}", kTag,
                                binder->LocalizationKey, binder->FormatValues.size(), text);
    }
    binder->ShowText(filled.text);
}

// The language and its texts are set first because handles and event handlers read them back from
// the manager. If the file cannot be loaded, the switch still goes through and is stored, and the
// texts come from English.
void LocalizationManager::ChangeLocalization(LocalizationType type) {
    if (type == LocalizationType::None) return;
    localization_ = type;
    LoadTextByLocalizationType(type);
    PrefsUtil::SetInt(LOCALIZATION_TYPE_KEY_S, static_cast<int32_t>(type));
    TellHandles();
    // The event carries the language: only handlers taking it hear the change.
    AppEventHub::Instance().Trigger(AppEvent::OnLocalizationUpdated, type);
}

// Works on a copy of the pointers, since a handle may register or unregister others while it
// updates, and that would invalidate an iterator over handleSet. A handle added meanwhile is not
// in the copy, but RegisterHandle has already brought it up to date.
void LocalizationManager::TellHandles() {
    std::vector<ILocalizationHandle*> alive;
    alive.reserve(handleSet.size());
    for (const auto& [handle, go] : handleSet)
        if (go) alive.push_back(const_cast<ILocalizationHandle*>(handle));
    for (ILocalizationHandle* handle : alive) {
        // An earlier handle may have closed this one's screen.
        const auto it = handleSet.find(handle);
        // The order matters: the set and its screen reference are asked first, and only then is
        // the handle itself touched.
        if (it != handleSet.end() && it->second && handle->GameObj() != nullptr)
            handle->OnLocalizationUpdated(*this);
    }
}

void LocalizationManager::RegisterHandle(ILocalizationHandle* handle) {
    if (handle == nullptr || handle->GameObj() == nullptr) {
        LogUtil::LogError("Can not register a null handle.", kTag);
        return;
    }
    // A screen built under another language, or before one was set, catches up here without
    // waiting for the next change.
    if (handle->Localization() != localization_) handle->OnLocalizationUpdated(*this);
    if (handleSet.contains(handle)) {
        LogUtil::LogErrorFormat("The listener: {0} to be registered has been registered", kTag,
                                handle->ToString());
        return;
    }
    handleSet.emplace(handle, engine::Ref<engine::GameObject>(handle->GameObj()));
}

// Call this while the screen object still exists; once GameObj() is null it only logs and removes
// nothing.
void LocalizationManager::UnregisterHandle(ILocalizationHandle* handle) {
    if (handle == nullptr || handle->GameObj() == nullptr) {
        LogUtil::LogError("Can not unregister a null handle.", kTag);
        return;
    }
    if (handleSet.erase(handle) == 0)
        LogUtil::LogError("The handle to be removed has not been registered yet", kTag);
}

void LocalizationManager::LoadTextByLocalizationType(LocalizationType type) {
    // The key file is read on the first load. If that fails the list stays empty, so the next load
    // tries again.
    if (keyList.empty()) {
        int32_t code = 0;
        std::optional<std::vector<std::string>> keys = LoadTextConfigWithErrorCode(KEY_FILE_S, code);
        if (!keys) {
            LogUtil::LogError("Error in LoadTextKey, Error Code : " + std::to_string(code), kTag);
            return;
        }
        keyList = std::move(*keys);
    }
    if (type == LocalizationType::en) {
        // English is loaded once and kept for the whole run.
        if (!defaultEnDict.empty()) return;
        FillTexts(type, defaultEnDict);
        return;
    }
    // Emptied before loading, so that a failed load falls back to English and does not show the
    // previous language.
    curLanDict.clear();
    FillTexts(type, curLanDict);
}

void LocalizationManager::FillTexts(LocalizationType type,
                                    std::unordered_map<std::string, std::string>& dict) const {
    int32_t code = 0;
    std::optional<std::vector<std::string>> texts =
        LoadTextConfigWithErrorCode(LocalizationTypeUtil::Name(type), code);
    // All or nothing: with one text missing, each later text would land on the wrong key. Code 0
    // in this line means that the file was read but its length differs from the key list.
    if (!texts || texts->size() != keyList.size()) {
        LogUtil::LogError("Error in LoadTextByLocalizationType, Error Code : " + std::to_string(code), kTag);
        return;
    }
    dict.reserve(keyList.size());
    for (size_t i = 0; i < keyList.size(); ++i)
        dict[keyList[i]] = std::move((*texts)[i]);
}

std::optional<std::vector<std::string>>
LocalizationManager::LoadTextConfigWithErrorCode(std::string_view name, int32_t& errorCode) const {
    const LocalizationTextSource& source = engine::Seam<State>::Get().textSource;
    // Without an installed source the result is the same as for a missing file, code 1.
    const std::optional<std::string> text =
        source ? source(BUNDLE_KEY_S, std::string(name) + ".json") : std::nullopt;
    if (!text) {
        LogUtil::LogError("Error in LoadTextConfigWithErrorCode", kTag);
        errorCode = 1;
        return std::nullopt;
    }
    std::optional<LocalizationTextList> list = JsonUtil::DeserializeObject<LocalizationTextList>(*text);
    if (!list || list->list.empty()) {
        LogUtil::LogError("Error in LoadTextConfigWithErrorCode", kTag);
        errorCode = 2;
        return std::nullopt;
    }
    errorCode = 0;
    // The list is a member of a local object and would be copied without std::move.
    return std::move(list->list);
}

} // namespace game

// The header only declares State, so this line stands here, after its full definition.
HEXISLE_SEAM(game::LocalizationManager::State);
