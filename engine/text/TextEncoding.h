// Conversions between UTF-8 (the engine's text) and UTF-16 code units (where the game counts
// characters), and a lenient UTF-8 decoder that turns malformed bytes into U+FFFD.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextEncoding {
public:
    // Malformed input becomes U+FFFD, one per maximal ill-formed subsequence.
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    // Unpaired surrogates become U+FFFD.
    static std::string Utf16ToUtf8(std::u16string_view utf16);
    // The bytes as UTF-8 text, every malformed sequence replaced by U+FFFD.
    static std::string DecodeUtf8(std::span<const uint8_t> bytes);
    static bool IsValidUtf8(std::string_view bytes);
    // The number of UTF-16 code units the text takes.
    static size_t Utf16Length(std::string_view utf8);
    // Code points, malformed input becoming U+FFFD as above.
    static std::u32string Utf8ToCodePoints(std::string_view utf8);
    static std::string CodePointsToUtf8(std::u32string_view codePoints);
    static void AppendUtf8(std::string& utf8, char32_t codePoint);
};

} // namespace engine
