/*
 * Works out the system language from the locale environment and maps it to a language of the game.
 * Current supplies a getenv reader to FromEnvironment, which picks one locale string and has
 * FromLocale parse it: the string is cut down to its language code, looked up in kCodes and, for
 * Chinese, refined by script or territory. ToLocalizationType is a separate step for the caller.
 * Nothing is cached, so each call reads the environment afresh. Unrecognised input isn't an error:
 * it gives Unknown, which maps to en.
 */
#include "game/framework/localization/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace game {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ISO 639 codes (two- and three-letter forms the C library uses) to the platform's names.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 48> kCodes = {{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
}};

// Chinese needs its script: given outright ("Hans"/"Hant") or implied by the territory.
SystemLanguage ChineseOf(std::string_view rest) {
    const std::string r = Lower(rest);
    // The script is searched for inside the text, since a territory may follow it: "zh_Hant_HK"
    // arrives here as "Hant_HK". It is tested before the territory, so "Hans_HK" is Simplified
    // although "HK" alone means Traditional.
    if (r.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    if (r.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    // Territories are compared whole, so they count only when nothing else follows the language
    // code.
    if (r == "cn" || r == "sg" || r == "my") return SystemLanguage::ChineseSimplified;
    if (r == "tw" || r == "hk" || r == "mo") return SystemLanguage::ChineseTraditional;
    // A bare "zh" or an unlisted territory leaves the script open; ToLocalizationType later turns
    // this value into en.
    return SystemLanguage::Chinese;
}

} // namespace

SystemLanguage SystemLanguageUtil::FromLocale(std::string_view locale) {
    // Drop the codeset and the modifier: "zh_TW.UTF-8@x" -> "zh_TW".
    const size_t cut = locale.find_first_of(".@");
    // This has to come before the separator search, because a codeset can contain a hyphen:
    // "en.UTF-8" would otherwise split into "en.UTF" and "8", and no code would match.
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    const size_t sep = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, sep));
    // Without the npos case, sep + 1 would wrap to 0 and the whole string would be taken for the
    // part after the language.
    const std::string_view rest = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);
    for (const auto& [code, lang] : kCodes) {
        // Codes must match in full, so "fil" isn't taken for "fi"; it has no entry and ends as
        // Unknown.
        if (code != language) continue;
        return lang == SystemLanguage::Chinese ? ChineseOf(rest) : lang;
    }
    return SystemLanguage::Unknown;
}

std::string SystemLanguageUtil::LocaleFromEnvironment(const EnvReader& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = env(name);
        // An empty variable counts as unset and the search goes on. A non-empty one ends it even
        // if its language is unknown: LC_ALL=C gives Unknown whatever LANG says.
        if (value && !value->empty()) return *value;
    }
    return {};
}

SystemLanguage SystemLanguageUtil::FromEnvironment(const EnvReader& env) {
    // When none of the variables is set, the empty string goes through the parser and comes out as
    // Unknown.
    return FromLocale(LocaleFromEnvironment(env));
}

SystemLanguage SystemLanguageUtil::Current() {
    return FromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // The null check must come first, as a std::string can't be built from a null pointer. The
        // copy below also keeps the value independent of later changes to the environment.
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

// Four of the game's languages never come out of this switch: ms, fil and fa have no
// SystemLanguage value, and Hindi falls to the default.
LocalizationType SystemLanguageUtil::ToLocalizationType(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Arabic:
        return LocalizationType::ar;
    case SystemLanguage::Bulgarian:
        return LocalizationType::bg;
    case SystemLanguage::Czech:
        return LocalizationType::cs;
    case SystemLanguage::Danish:
        return LocalizationType::da;
    case SystemLanguage::Dutch:
        return LocalizationType::nl;
    case SystemLanguage::English:
        return LocalizationType::en;
    case SystemLanguage::Finnish:
        return LocalizationType::fi;
    case SystemLanguage::French:
        return LocalizationType::fr;
    case SystemLanguage::German:
        return LocalizationType::de;
    case SystemLanguage::Greek:
        return LocalizationType::el;
    case SystemLanguage::Hebrew:
        return LocalizationType::he;
    case SystemLanguage::Hungarian:
        return LocalizationType::hu;
    case SystemLanguage::Indonesian:
        return LocalizationType::id;
    case SystemLanguage::Italian:
        return LocalizationType::it;
    case SystemLanguage::Japanese:
        return LocalizationType::ja;
    case SystemLanguage::Korean:
        return LocalizationType::ko;
    case SystemLanguage::Norwegian:
        return LocalizationType::no;
    case SystemLanguage::Polish:
        return LocalizationType::pl;
    case SystemLanguage::Portuguese:
        return LocalizationType::pt;
    case SystemLanguage::Romanian:
        return LocalizationType::ro;
    case SystemLanguage::Russian:
        return LocalizationType::ru;
    case SystemLanguage::Spanish:
        return LocalizationType::es;
    case SystemLanguage::Swedish:
        return LocalizationType::sv;
    case SystemLanguage::Thai:
        return LocalizationType::th;
    case SystemLanguage::Turkish:
        return LocalizationType::tr;
    case SystemLanguage::Vietnamese:
        return LocalizationType::vi;
    case SystemLanguage::ChineseSimplified:
        return LocalizationType::zh_cn;
    case SystemLanguage::ChineseTraditional:
        return LocalizationType::zh_tw;
    // Covers Unknown as well, so the caller gets a usable language for any input.
    default:
        return LocalizationType::en;
    }
}

} // namespace game
