// Fills a translated text used as a composite format ("{0} of {1}") with its values. Unlike a
// strict formatter it never fails: a place it cannot fill (an index past the values, an unbalanced
// or malformed brace) stays in the text as written, and the result says that the text is faulty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class LocalizationFormat {
public:
    struct Result {
        std::string text;
        bool faulty = false;
    };

    // Places: "{n}", "{n,width}" (padded on the left, or on the right for a negative width) and
    // "{n:spec}" (the spec does not apply to texts and is ignored); "{{" and "}}" are braces.
    static Result Fill(std::string_view format, const std::vector<std::string>& values);
};

} // namespace game
