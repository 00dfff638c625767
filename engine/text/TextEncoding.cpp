/*
 * Converts between UTF-8, UTF-16 and code points, with U+FFFD in place of malformed UTF-8 and of
 * lone surrogates in UTF-16. The functions that read UTF-8 step through NextCodePoint, which moves
 * the index by at least one byte, so their loops end; those that write UTF-8 go through
 * AppendUtf8. Nothing is kept between calls, so a sequence split over two inputs is not joined.
 */
#include "engine/text/TextEncoding.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at bytes[i], advancing i past it or past the maximal ill-formed
// subsequence (which yields U+FFFD), following the Unicode recommendation.
char32_t NextCodePoint(std::span<const uint8_t> bytes, size_t& i) {
    const uint8_t b0 = bytes[i++];
    if (b0 < 0x80) return b0;
    int need = 0;
    char32_t cp = 0;
    // Bounds for the next continuation byte; some lead bytes narrow them for the first one.
    uint8_t lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        // After E0 a byte below A0 would make an overlong form; after ED one above 9F would make a
        // surrogate, D800 to DFFF.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        // F0 followed by less than 90 would be overlong, and F4 followed by more than 8F would
        // pass U+10FFFF.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and F5 upwards cannot start a sequence.
        return kReplacement;
    }
    for (int k = 0; k < need; ++k) {
        if (i >= bytes.size()) return kReplacement;
        const uint8_t b = bytes[i];
        // The offending byte is not consumed and starts the next code point: E2 82 41 yields
        // U+FFFD, then 'A'.
        if (b < lo || b > hi) return kReplacement;
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
    const auto bytes = AsBytes(utf8);
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const char32_t cp = NextCodePoint(bytes, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its top bits, 0x3D, give D83D and its low ten bits,
            // 0x200, give DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form, and AppendUtf8 writes the value
            // it is given.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// Well-formed text comes back unchanged; a malformed sequence becomes the three bytes of U+FFFD,
// so the result can outgrow the input.
std::string TextEncoding::DecodeUtf8(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();)
        AppendUtf8(out, NextCodePoint(bytes, i));
    return out;
}

bool TextEncoding::IsValidUtf8(std::string_view bytes) {
    const auto span = AsBytes(bytes);
    for (size_t i = 0; i < span.size();) {
        const size_t start = i;
        const char32_t cp = NextCodePoint(span, i);
        // A genuine U+FFFD is three bytes; a replacement for a malformed sequence is not.
        if (cp == kReplacement && !(i - start == 3 && span[start] == 0xEF)) return false;
    }
    return true;
}

// Equals the size of Utf8ToUtf16's result without building it.
size_t TextEncoding::Utf16Length(std::string_view utf8) {
    const auto bytes = AsBytes(utf8);
    size_t n = 0;
    for (size_t i = 0; i < bytes.size();)
        n += NextCodePoint(bytes, i) >= 0x10000 ? 2 : 1;
    return n;
}

std::u32string TextEncoding::Utf8ToCodePoints(std::string_view utf8) {
    const auto bytes = AsBytes(utf8);
    std::u32string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();)
        out.push_back(NextCodePoint(bytes, i));
    return out;
}

std::string TextEncoding::CodePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t cp : codePoints)
        AppendUtf8(out, cp);
    return out;
}

// The lead byte carries the top bits and each later byte six more: U+20AC splits into 2, 02 and
// 2C, written E2 82 AC.
void TextEncoding::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace engine
