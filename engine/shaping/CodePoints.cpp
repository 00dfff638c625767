/*
 * Forwards each conversion to TextEncoding, so UTF-8 handling stays in one place and callers here
 * need not depend on it.
 */
#include "engine/shaping/CodePoints.h"

#include "engine/text/TextEncoding.h"

namespace engine {

std::u32string CodePoints::FromUtf8(std::string_view s) {
    return TextEncoding::Utf8ToCodePoints(s);
}

void CodePoints::Append(std::string& out, char32_t cp) {
    TextEncoding::AppendUtf8(out, cp);
}

std::string CodePoints::ToUtf8(std::u32string_view cps) {
    return TextEncoding::CodePointsToUtf8(cps);
}

} // namespace engine
