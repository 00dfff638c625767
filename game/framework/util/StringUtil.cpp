/*
 * Splits text into typed lists, changes letter case and builds small display or random texts. The
 * typed splits share one path: Split cuts the text into views, a parser returns an optional, and
 * SplitTo keeps the values and logs the failures. Work that depends on whole characters converts
 * UTF-8 to UTF-16 first and back at the end; the rest runs on bytes.
 */
#include "game/framework/util/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <unicode/uchar.h>

#include "engine/text/Format.h"
#include "engine/text/IntParser.h"
#include "engine/text/TextEncoding.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/RandomUtil.h"

namespace game {
namespace {

// Returns views into the text, so the text must outlive them. There is one piece more than there
// are separators: "1,,2" gives "1", "" and "2", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A float as en-US writes one: an optional sign, digits with an optional point and exponent.
std::optional<float> ParseFloat(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole piece: "1.5x" stops at the x and is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string lower(Trimmed(text));
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

template <class T, class P>
std::vector<T> SplitTo(std::string_view text, char separator, P parse, const char* kind, const char* failed) {
    std::vector<T> values;
    for (const std::string_view piece : Split(text, separator)) {
        if (const auto value = parse(piece)) {
            values.push_back(*value);
            continue;
        }
        LogUtil::LogError(engine::Format("The string has incorrect format, which one you want convert to <{0}>; "
                                         "string: {1}, value: {2}, split: {3}",
                                         kind, text, failed, std::string(1, separator)),
                          LogModule::UIModule);
    }
    return values;
}

bool IsUpper(char16_t c) {
    return u_isupper(static_cast<UChar32>(c)) != 0;
}
// The result must fit one UTF-16 unit, otherwise the unit stays as it was. Half of a surrogate
// pair has no case mapping and passes through unchanged.
char16_t Lower(char16_t c) {
    const UChar32 l = u_tolower(static_cast<UChar32>(c));
    return l <= 0xFFFF ? static_cast<char16_t>(l) : c;
}
char16_t Upper(char16_t c) {
    const UChar32 u = u_toupper(static_cast<UChar32>(c));
    return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
}

} // namespace

std::string StringUtil::ConvertToSizeStr(int64_t InSize) {
    size_t unit = 0;
    int64_t value = InSize;
    // 102400 stays in bytes, while 102401 is divided once and shows as 100 KB. The division drops
    // the remainder, and a negative size never enters the loop. The second condition keeps the
    // unit inside the suffix table.
    while (value > 102400 && unit + 1 < SizeSuffixes.size()) {
        value /= 1024;
        ++unit;
    }
    return std::to_string(value) + "  " + SizeSuffixes[unit];
}

std::vector<int32_t> StringUtil::SplitStringToIntList(std::string_view InStr, char InSplit) {
    return SplitTo<int32_t>(InStr, InSplit, engine::IntParser::TryParseInt32, "int array", "0");
}

std::vector<float> StringUtil::SplitStringToFloatList(std::string_view InStr, char InSplit) {
    return SplitTo<float>(InStr, InSplit, ParseFloat, "float array", "0");
}

std::vector<bool> StringUtil::SplitStringToBoolList(std::string_view InStr, char InSplit) {
    return SplitTo<bool>(InStr, InSplit, ParseBool, "bool array", "False");
}

std::vector<std::string> StringUtil::SplitStringToStringList(std::string_view InStr, char InSplit) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : Split(InStr, InSplit))
        pieces.emplace_back(piece);
    return pieces;
}

std::vector<glm::ivec2> StringUtil::SplitStringToVec2Int(std::string_view InStr, char InSplit, char InValueSplit) {
    std::vector<glm::ivec2> values;
    for (const std::string_view piece : Split(InStr, InSplit)) {
        const std::vector<std::string_view> parts = Split(piece, InValueSplit);
        // A piece with one or three parts falls through to the same error line as one whose number
        // does not parse.
        if (parts.size() == 2) {
            const auto x = engine::IntParser::TryParseInt32(parts[0]);
            const auto y = engine::IntParser::TryParseInt32(parts[1]);
            if (x && y) {
                values.emplace_back(*x, *y);
                continue;
            }
        }
        LogUtil::LogError(engine::Format("The string has incorrect format, which one you want convert to "
                                         "<Vector2Int array>; string: {0}, split: {1}, valueSplit: {2}",
                                         InStr, std::string(1, InSplit), std::string(1, InValueSplit)),
                          LogModule::UIModule);
    }
    return values;
}

std::string StringUtil::ConvertCamelStringToUnderLineString(std::string_view InCamelString, char InSplit) {
    const std::u16string text = engine::TextEncoding::Utf8ToUtf16(InCamelString);
    std::u16string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsUpper(text[i])) {
            out += text[i];
            continue;
        }
        // A separator goes in only where a capital follows a unit that is not one: "myURL" gets it
        // before the U alone and becomes "my_url". The first unit never gets one.
        if (i > 0 && !IsUpper(text[i - 1])) out += static_cast<char16_t>(InSplit);
        out += Lower(text[i]);
    }
    return engine::TextEncoding::Utf16ToUtf8(out);
}

std::string StringUtil::ConvertUnderLineStringToCamelString(std::string_view InStr, char InSplit) {
    const std::u16string text = engine::TextEncoding::Utf8ToUtf16(InStr);
    std::u16string out;
    out.reserve(text.size());
    // Stays set across a run of separators, so "a__b" gives "aB". A leading separator raises the
    // first letter, and a trailing one just disappears.
    bool raise = false;
    for (const char16_t c : text) {
        if (c == static_cast<char16_t>(InSplit)) {
            raise = true;
            continue;
        }
        out += raise ? Upper(c) : c;
        raise = false;
    }
    return engine::TextEncoding::Utf16ToUtf8(out);
}

std::string StringUtil::GetRandString(int32_t length) {
    std::string out;
    if (length <= 0) return out;
    out.reserve(static_cast<size_t>(length));
    // Takes exactly one draw per character, so the shared generator moves on by length steps.
    for (int32_t i = 0; i < length; ++i)
        out += CHAR_POOL_S[static_cast<size_t>(RandomUtil::RandomDraw(static_cast<int32_t>(CHAR_POOL_S.size())))];
    return out;
}

// Working on bytes is enough, since these three ASCII codes never occur inside a longer UTF-8
// sequence.
std::string StringUtil::RemoveSpace(std::string_view InStr) {
    std::string out;
    out.reserve(InStr.size());
    for (const char c : InStr) {
        if (c != '\t' && c != '\n' && c != '\r') out += c;
    }
    return out;
}

bool StringUtil::IsPalindromeString(std::string_view InStr) {
    const std::u16string text = engine::TextEncoding::Utf8ToUtf16(InStr);
    // Compares the first half with the text read backwards; the middle unit of an odd length needs
    // no partner. On bytes "été" would fail, because the two bytes of "é" come out swapped.
    return std::equal(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.size() / 2), text.rbegin());
}

} // namespace game
