// The language of the user interface and its texts by key: chosen from the system language at the
// first start or by the player, stored, loaded from the bundle "common/localization", and switched
// at run time, telling every registered screen and raising AppEvent OnLocalizationUpdated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/localization/LocalizationTextSource.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/framework/localization/SystemLanguage.h"

namespace engine {
class GameObject;
}

namespace game {

class ILocalizationHandle;
class LocalizationBind;

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr const char* LOCALIZATION_TYPE_KEY_S = "KEY_LOCALIZATION_TYPE";
    static constexpr const char* BUNDLE_KEY_S = "common/localization";
    static constexpr const char* KEY_FILE_S = "key";

    // The start-up step: the current language, English, and the current language's texts.
    void Initialize();

    // Where every instance reads its files from, installed once by start-up (the bundle layer's
    // source); without one no file is found.
    static void SetTextSource(LocalizationTextSource source);
    // The process-wide part (the text source), in one object; a test starts it afresh with
    // engine::Seam<game::LocalizationManager::State>::Reset().
    struct State;

    LocalizationType Localization() const { return localization_; }
    // The language of this run, in order: the one asked for on the command line, the stored
    // choice, the system's. A stored value outside the table counts as no choice (with a warning).
    LocalizationType CurrLocalizationType() const;
    LocalizationType GetDefaultLocalizationType() const;

    // The text of the current language, else the English one; the key itself (with an error line)
    // for a key that no file knows.
    std::string GetText(std::string_view key) const;
    // Puts the binder's text, formatted when it asks for that, on its element.
    void SetText(LocalizationBind* binder) const;
    // Switches the language, stores the choice and tells the handles and the application.
    void ChangeLocalization(LocalizationType type);

    void RegisterHandle(ILocalizationHandle* handle);
    void UnregisterHandle(ILocalizationHandle* handle);
    bool IsHandleRegistered(const ILocalizationHandle* handle) const { return handleSet.contains(handle); }

    void LoadTextByLocalizationType(LocalizationType type);
    // The text list of one file of the bundle; code 0 with the list, 1 without the asset, 2 when
    // it holds no list or an empty one.
    std::optional<std::vector<std::string>> LoadTextConfigWithErrorCode(std::string_view name,
                                                                        int32_t& errorCode) const;
    bool CheckLocalizationTypeLoaded(LocalizationType) const { return false; }

    // The desktop's stand-in for the device setting; read from the locale environment unless set.
    void SetSystemLanguage(SystemLanguage language) { systemLanguage_ = language; }
    // `hexisle --lang CODE`: a language name ("fil", "zh_tw") or a locale ("de_DE.UTF-8") decides
    // the language of this run without being stored. False (with a warning) for an unknown code.
    bool SetRunLanguage(std::string_view code);

    // The keys of the loaded key file, in its order.
    const std::vector<std::string>& KeyList() const { return keyList; }

private:
    friend class Singleton<LocalizationManager>;
    LocalizationManager() = default;

    void FillTexts(LocalizationType type, std::unordered_map<std::string, std::string>& dict) const;
    void TellHandles();

    LocalizationType localization_ = LocalizationType::None;
    std::vector<std::string> keyList;
    std::unordered_map<std::string, std::string> defaultEnDict;
    std::unordered_map<std::string, std::string> curLanDict;
    // Each handle with its screen object, so a handle whose screen is gone is never called.
    std::unordered_map<const ILocalizationHandle*, engine::Ref<engine::GameObject>> handleSet;
    std::optional<SystemLanguage> systemLanguage_;
    std::optional<LocalizationType> runLanguage_;
};

} // namespace game
