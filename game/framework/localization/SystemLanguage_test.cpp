/*
 * Checks the path from a locale setting to a game language in three parts: the mapping of system
 * languages, the parsing of locale names, and the priority of the environment variables. The first
 * two run one test per table row, so a failing row doesn't hide the others. The third passes a
 * reader over a local map to FromEnvironment, which keeps the real process environment out of the
 * results.
 */
#include "game/framework/localization/SystemLanguage.h"

#include <map>

#include <gtest/gtest.h>

namespace game {
namespace {

using L = SystemLanguage;
using T = LocalizationType;

// One case of the mapping: a system language and the game language expected for it.
struct LanguageRow {
    L system;
    T type;
};

class SystemLanguageTable : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(SystemLanguageTable, MapsToTheGamesLanguage) {
    EXPECT_EQ(SystemLanguageUtil::ToLocalizationType(GetParam().system), GetParam().type);
}

// Every row of the table, then the system languages that have no text tables of their own.
INSTANTIATE_TEST_SUITE_P(
    Rows, SystemLanguageTable,
    ::testing::Values(
        LanguageRow{L::Arabic, T::ar}, LanguageRow{L::Bulgarian, T::bg}, LanguageRow{L::Czech, T::cs},
        LanguageRow{L::Danish, T::da}, LanguageRow{L::Dutch, T::nl}, LanguageRow{L::English, T::en},
        LanguageRow{L::Finnish, T::fi}, LanguageRow{L::French, T::fr}, LanguageRow{L::German, T::de},
        LanguageRow{L::Greek, T::el}, LanguageRow{L::Hebrew, T::he}, LanguageRow{L::Hungarian, T::hu},
        LanguageRow{L::Indonesian, T::id}, LanguageRow{L::Italian, T::it}, LanguageRow{L::Japanese, T::ja},
        LanguageRow{L::Korean, T::ko}, LanguageRow{L::Norwegian, T::no}, LanguageRow{L::Polish, T::pl},
        LanguageRow{L::Portuguese, T::pt}, LanguageRow{L::Romanian, T::ro}, LanguageRow{L::Russian, T::ru},
        LanguageRow{L::Spanish, T::es}, LanguageRow{L::Swedish, T::sv}, LanguageRow{L::Thai, T::th},
        LanguageRow{L::Turkish, T::tr}, LanguageRow{L::Vietnamese, T::vi},
        LanguageRow{L::ChineseSimplified, T::zh_cn}, LanguageRow{L::ChineseTraditional, T::zh_tw},
        LanguageRow{L::Afrikaans, T::en}, LanguageRow{L::Basque, T::en}, LanguageRow{L::Belarusian, T::en},
        LanguageRow{L::Catalan, T::en}, LanguageRow{L::Chinese, T::en}, LanguageRow{L::Estonian, T::en},
        LanguageRow{L::Faroese, T::en}, LanguageRow{L::Icelandic, T::en}, LanguageRow{L::Latvian, T::en},
        LanguageRow{L::Lithuanian, T::en}, LanguageRow{L::SerboCroatian, T::en},
        LanguageRow{L::Slovak, T::en}, LanguageRow{L::Slovenian, T::en}, LanguageRow{L::Ukrainian, T::en},
        LanguageRow{L::Hindi, T::en}, LanguageRow{L::Unknown, T::en}));

// One case of the parser. The pointer refers to a string literal, which outlives the test run.
struct LocaleRow {
    const char* locale;
    L system;
};

class SystemLanguageLocale : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(SystemLanguageLocale, ReadsTheLanguageOfTheLocaleName) {
    // The locale is added to the message because a row's test name carries only its index by
    // default.
    EXPECT_EQ(SystemLanguageUtil::FromLocale(GetParam().locale), GetParam().system) << GetParam().locale;
}

// The rows cover each parsing step: codeset and modifier removal, both separators, script against
// territory, old codes such as "iw", and letter case ("TH_th"). "fil_PH" shows that a longer code
// isn't matched by its first two letters, and "C.UTF-8" that a hyphen in the codeset doesn't act
// as a separator.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageLocale,
    ::testing::Values(
        LocaleRow{"en_US.UTF-8", L::English}, LocaleRow{"de_DE.UTF-8", L::German},
        LocaleRow{"ca_ES.UTF-8", L::Catalan}, LocaleRow{"pt_BR", L::Portuguese},
        LocaleRow{"nb_NO.UTF-8", L::Norwegian}, LocaleRow{"nn_NO", L::Norwegian},
        LocaleRow{"zh_CN.UTF-8", L::ChineseSimplified}, LocaleRow{"zh_SG", L::ChineseSimplified},
        LocaleRow{"zh_TW.UTF-8", L::ChineseTraditional}, LocaleRow{"zh_HK", L::ChineseTraditional},
        LocaleRow{"zh_Hant_MO", L::ChineseTraditional}, LocaleRow{"zh-Hans", L::ChineseSimplified},
        LocaleRow{"zh", L::Chinese}, LocaleRow{"he_IL", L::Hebrew}, LocaleRow{"iw_IL", L::Hebrew},
        LocaleRow{"sr_RS@latin", L::SerboCroatian}, LocaleRow{"hi_IN", L::Hindi},
        LocaleRow{"fa_IR", L::Unknown}, LocaleRow{"fil_PH", L::Unknown}, LocaleRow{"ms_MY", L::Unknown},
        LocaleRow{"C", L::Unknown}, LocaleRow{"POSIX", L::Unknown}, LocaleRow{"C.UTF-8", L::Unknown},
        LocaleRow{"", L::Unknown}, LocaleRow{"TH_th", L::Thai}));

// The steps build on each other: variables set earlier stay in the map, so each new one has to win
// over those of lower priority. Reordering the steps would change what they prove.
TEST(SystemLanguageEnvironment, LcAllThenLcMessagesThenLang) {
    std::map<std::string, std::string> env;
    // The map is captured by reference, so every assignment below is seen by the next lookup.
    const auto read = [&env](const char* name) -> std::optional<std::string> {
        const auto it = env.find(name);
        // Using find keeps a missing variable (nullopt) distinct from one set to an empty string,
        // which the last step relies on; operator[] would insert an empty entry instead.
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
    EXPECT_EQ(SystemLanguageUtil::FromEnvironment(read), L::Unknown);
    env["LANG"] = "ca_ES.UTF-8";
    // Catalan is recognised as a system language but has no counterpart in the game, so the result
    // is en.
    EXPECT_EQ(SystemLanguageUtil::ToLocalizationType(SystemLanguageUtil::FromEnvironment(read)), T::en);
    env["LC_MESSAGES"] = "ja_JP.UTF-8";
    // LANG still says Catalan here, so Japanese can only have come from LC_MESSAGES.
    EXPECT_EQ(SystemLanguageUtil::FromEnvironment(read), L::Japanese);
    env["LC_ALL"] = "zh_CN.UTF-8";
    EXPECT_EQ(SystemLanguageUtil::ToLocalizationType(SystemLanguageUtil::FromEnvironment(read)), T::zh_cn);
    // LC_ALL is now present but empty, so it is passed over and LC_MESSAGES decides again.
    env["LC_ALL"] = "";
    EXPECT_EQ(SystemLanguageUtil::FromEnvironment(read), L::Japanese);
}

} // namespace
} // namespace game
