// The device's system language as the platform names it, read on the desktop from the locale
// environment (LC_ALL, then LC_MESSAGES, then LANG), and its mapping to the game's languages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/localization/LocalizationType.h"

namespace game {

enum class SystemLanguage : int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

class SystemLanguageUtil {
public:
    // Reads an environment variable; empty when unset. Tests pass their own.
    using EnvReader = std::function<std::optional<std::string>(const char* name)>;

    // The language of a POSIX locale name such as "de_DE.UTF-8", "zh_TW", "zh_Hant_HK",
    // "sr_RS@latin"; "C", "POSIX", empty and unknown codes give Unknown.
    static SystemLanguage FromLocale(std::string_view locale);
    // The locale that decides the messages' language: the first non-empty of LC_ALL, LC_MESSAGES
    // and LANG.
    static std::string LocaleFromEnvironment(const EnvReader& env);
    static SystemLanguage FromEnvironment(const EnvReader& env);
    // The process environment.
    static SystemLanguage Current();
    // The game's language for a system language: the named ones map to their language, every
    // other (Hindi and Chinese without a script among them) to en.
    static LocalizationType ToLocalizationType(SystemLanguage language);
};

} // namespace game
