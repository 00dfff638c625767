#include "game/framework/util/EmailUtil.h"

#include <unicode/uchar.h>

#include "engine/text/TextEncoding.h"

namespace game {
namespace {

bool IsWordChar(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

// The end of a run of one or more word characters from `at`, or `at` when there is none.
size_t Run(const std::u32string& text, size_t at) {
    while (at < text.size() && IsWordChar(text[at]))
        ++at;
    return at;
}

} // namespace

bool EmailUtil::VerifyEmailFormat(std::string_view InEmail) {
    const std::u32string text = engine::TextEncoding::Utf8ToCodePoints(InEmail);
    const size_t user = Run(text, 0);
    if (user == 0 || user >= text.size() || text[user] != '@') return false;
    const size_t host = Run(text, user + 1);
    if (host == user + 1 || host >= text.size() || text[host] != '.') return false;
    return Run(text, host + 1) > host + 1;
}

} // namespace game
