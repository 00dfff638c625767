// UTF-8 text as code points and back, for the UI's text layout and text fields (carets and
// selections count characters, not bytes).
#pragma once

#include <string>
#include <string_view>

namespace engine {

class CodePoints {
public:
    // Malformed or cut-off sequences become U+FFFD.
    static std::u32string FromUtf8(std::string_view utf8);
    static std::string ToUtf8(std::u32string_view codePoints);
    static void Append(std::string& utf8, char32_t codePoint);
};

} // namespace engine
