// The shipped text tables: every language file has exactly one non-empty text per key, and keeps
// the places of the English text, so no player meets a key, an English fallback or a broken format.
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/framework/localization/LocalizationType.h"

namespace game {
namespace {

// HEXISLE_SOURCE_DIR is set by the build, so the tests read the tables in the source tree,
// whatever the working directory.
const std::string kFolder = std::string(HEXISLE_SOURCE_DIR) + "/content/common/localization/";

// Reads one table as a list in file order. Problems are reported with EXPECT, which lets the
// function go on and return what it has, so callers check the size before they index.
std::vector<std::string> ReadList(const std::string& name) {
    std::ifstream in(kFolder + name + ".json");
    EXPECT_TRUE(in.good()) << name << ".json is missing";
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, broken JSON gives a discarded value; is_object() is then false
    // and the check below reports it.
    const nlohmann::json j = nlohmann::json::parse(buffer.str(), nullptr, false);
    EXPECT_TRUE(j.is_object() && j.contains("list") && j["list"].is_array())
        << name << ".json is no text list";
    std::vector<std::string> list;
    if (!j.is_object() || !j.contains("list") || !j["list"].is_array()) return list;
    for (const auto& e : j["list"]) {
        EXPECT_TRUE(e.is_string()) << name << ".json holds a non-text entry";
        // A non-text entry becomes an empty string instead of being skipped, because texts belong
        // to keys by position and a skipped entry would shift all that follow.
        list.push_back(e.is_string() ? e.get<std::string>() : std::string());
    }
    return list;
}

// Collects the places of a text without their order, since a translation may move them: "{1}
// before {0}" equals "{0} after {1}". A multiset also counts repeats, so "{0} and {0}" differs
// from "{0}".
std::multiset<std::string> Places(const std::string& text) {
    static const std::regex place(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LocalizationContentKeys, AreUniqueAndNameEveryLanguage) {
    const std::vector<std::string> keys = ReadList("key");
    ASSERT_FALSE(keys.empty());
    const std::set<std::string> unique(keys.begin(), keys.end());
    // The set drops duplicates: the keys a, b, a give 2 against 3 and fail.
    EXPECT_EQ(unique.size(), keys.size());
    EXPECT_EQ(unique.count(""), 0u);
    // A language's display name has the decimal form of its enum value as its key, so a new
    // language needs a new key too.
    for (int32_t v = LocalizationTypeUtil::kFirst; v <= LocalizationTypeUtil::kLast; ++v)
        EXPECT_EQ(unique.count(std::to_string(v)), 1u) << "no display name for language " << v;
    for (const char* key : {"setting_placeholder", "common_download", "common_ok", "common_reload",
                            "common_noad", "theme_unlock_item_tips", "Coming_Soon"})
        EXPECT_EQ(unique.count(key), 1u) << key;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(unique.count("notice_tips_" + std::to_string(i)), 1u);
        EXPECT_EQ(unique.count("notice_tips_" + std::to_string(i) + "_title"), 1u);
    }
}

TEST(LocalizationContentLanguages, EveryFileHasOneNonEmptyTextPerKey) {
    const std::vector<std::string> keys = ReadList("key");
    const std::vector<std::string> english = ReadList("en");
    // ASSERT ends the test here, because the loop below indexes both lists with the same i.
    ASSERT_EQ(english.size(), keys.size());
    for (const LocalizationType t : LocalizationTypeUtil::All()) {
        const std::string name(LocalizationTypeUtil::Name(t));
        const std::vector<std::string> texts = ReadList(name);
        ASSERT_EQ(texts.size(), keys.size()) << name << ".json";
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].empty()) << name << ": " << keys[i] << " is empty";
            // Comparing with the English text catches a lost, added or renumbered place, which
            // would show a raw brace or drop a value.
            EXPECT_EQ(Places(texts[i]), Places(english[i]))
                << name << ": " << keys[i] << " changes its places";
        }
    }
}

TEST(LocalizationContentLanguages, LanguageNamesAreTheSameInEveryFile) {
    const std::vector<std::string> keys = ReadList("key");
    const std::vector<std::string> english = ReadList("en");
    for (const LocalizationType t : LocalizationTypeUtil::All()) {
        const std::vector<std::string> texts = ReadList(std::string(LocalizationTypeUtil::Name(t)));
        ASSERT_EQ(texts.size(), keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            // atoi gives 0 for a key such as "common_ok" and 12 for "12abc", so the number alone
            // proves nothing. Turning it back into text must give the key again: "0" is not
            // "common_ok", and "12" is not "12abc".
            const bool isLanguageName =
                LocalizationTypeUtil::FromValue(std::atoi(keys[i].c_str())).has_value() &&
                keys[i] == std::to_string(std::atoi(keys[i].c_str()));
            if (isLanguageName) {
                EXPECT_EQ(texts[i], english[i]) << keys[i];
            }
        }
    }
}

// Pairs keys and texts by position and stops at the end of the shorter list, so a table of the
// wrong length gives a partial map and no read past the end.
std::map<std::string, std::string> TextsByKey(const std::string& language) {
    const std::vector<std::string> keys = ReadList("key");
    const std::vector<std::string> texts = ReadList(language);
    std::map<std::string, std::string> byKey;
    for (size_t i = 0; i < keys.size() && i < texts.size(); ++i) byKey[keys[i]] = texts[i];
    return byKey;
}

// Buttons that sit side by side must not read alike, or a player cannot tell them apart.
TEST(LocalizationContentLanguages, NeighbouringButtonsReadDifferently) {
    const std::pair<const char*, const char*> pairs[] = {
        {"game_undo", "common_cancel"},   {"game_restart", "game_resume"}, {"game_restart", "game_undo"},
        {"common_ok", "common_cancel"},   {"common_yes", "common_no"},
    };
    for (const LocalizationType t : LocalizationTypeUtil::All()) {
        const std::string name(LocalizationTypeUtil::Name(t));
        const std::map<std::string, std::string> texts = TextsByKey(name);
        // at() throws for an absent key, so a renamed button fails the test; operator[] could not
        // be used on the const map anyway.
        for (const auto& [a, b] : pairs)
            EXPECT_NE(texts.at(a), texts.at(b)) << name << ": " << a << " and " << b << " read alike";
    }
}

// Every number the game fills in is written in Western digits, so fixed texts must not mix in
// Arabic-Indic or Persian ones beside them.
TEST(LocalizationContentLanguages, FixedNumbersUseWesternDigits) {
    // U+0660-U+0669 and U+06F0-U+06F9 in UTF-8.
    const auto hasEasternDigit = [](const std::string& text) {
        // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an
        // empty text.
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            // Plain char may be signed, and 0xD9 would then be negative and never match; hence the
            // cast.
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // The lead bytes 0xD9 and 0xDB never occur inside another UTF-8 character, so a
            // bytewise scan cannot match across two characters. U+0663, for example, is D9 A3 and
            // falls in the first range.
            if ((lead == 0xD9 && next >= 0xA0 && next <= 0xA9) || (lead == 0xDB && next >= 0xB0 && next <= 0xB9))
                return true;
        }
        return false;
    };
    for (const LocalizationType t : LocalizationTypeUtil::All()) {
        const std::string name(LocalizationTypeUtil::Name(t));
        for (const auto& [key, text] : TextsByKey(name)) EXPECT_FALSE(hasEasternDigit(text)) << name << ": " << key;
    }
}

// French sets a no-break space before ! ? : ; and %, so the mark never starts a line of its own.
TEST(LocalizationContentLanguages, FrenchPunctuationKeepsItsNoBreakSpace) {
    // The two accepted spaces are U+00A0, two bytes in UTF-8, and the narrow U+202F, three bytes;
    // the lengths in the comparisons below must match.
    const std::string noBreak = "\xC2\xA0";
    const std::string narrowNoBreak = "\xE2\x80\xAF";
    for (const auto& [key, text] : TextsByKey("fr")) {
        for (size_t i = 0; i < text.size(); ++i) {
            // The marks are ASCII, and the bytes of longer UTF-8 characters are all 0x80 or above,
            // so no part of an accented letter is taken for a mark.
            if (std::string("!?:;%").find(text[i]) == std::string::npos) continue;
            // The colon of a web address takes no space.
            if (text.compare(i, 3, "://") == 0) continue;
            // The tests on i come first because i - 2 would wrap near the start of the text, and
            // compare throws for a position past the end. With a no-break space at bytes 3 and 4
            // and the mark at 5, compare(3, 2) matches. Each mark needs its own space, so "?!"
            // fails at its second mark.
            const bool spaced = (i >= 2 && text.compare(i - 2, 2, noBreak) == 0) ||
                                (i >= 3 && text.compare(i - 3, 3, narrowNoBreak) == 0);
            EXPECT_TRUE(spaced) << "fr: " << key << " has no no-break space before '" << text[i] << "'";
        }
    }
}

} // namespace
} // namespace game
